/*
 * Checks the order in which node subtrees are drawn, and that touches follow the same order. Some
 * tests load small JSON layouts and compare the list of passes from Application::BuildDrawOrder
 * with the expected names. Others build scenes in code, render a frame, then read back pixel
 * colours and tap the same canvas points. The click-noting buttons share one list in the fixture,
 * which is how a tap is traced to the node that received it. A frame has to be rendered after a
 * change before its pixels are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/display/Canvas.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSorting.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

using EngineIoTest::PixelAt;
using EngineIoTest::Rgba;

// Notes the name of every node it is clicked on.
class ClickNote final : public Component, public IPointerClickHandler {
public:
    explicit ClickNote(std::vector<std::string>* clicks) : _clicks(clicks) {}
    void OnPointerClick(PointerEventData&) override { _clicks->push_back(GetNode()->Name()); }

private:
    // Points to the fixture's list and is not owned here; the buttons made by AddButton write to
    // the same one.
    std::vector<std::string>* _clicks;
};

class DrawOrderTest : public testing::Test {
protected:
    DrawOrderTest() : _app(768, 1366) {}  // one pixel per canvas unit

    static Scene& Load(const std::string& name, const std::string& layout) {
        // Additive, so that a test can have several scenes loaded at once; a layout loaded this
        // way joins those already there.
        return SceneManager::AddScene(SceneLoader::LoadFromText(layout, name), LoadSceneMode::Additive);
    }
    // The passes as their nodes' names, "*" after a pass that fills the canvas first.
    static std::vector<std::string> PassNames() {
        DrawOrder order;
        // Works from the scenes as they stand, so the callers need no rendered frame before asking
        // for the passes.
        Application::BuildDrawOrder(order);
        std::vector<std::string> names;
        for (const auto& pass : order.Passes())
            names.push_back(pass.node->Name() + (pass.fillsCanvas ? "*" : ""));
        return names;
    }
    static Camera* CameraAt(const std::string& path) {
        return SceneManager::FindNode(path)->GetComponent<Camera>();
    }

    static Node* Stretched(Node* node) {
        node->anchorMin = {0, 0};
        node->anchorMax = {1, 1};
        // With the anchors at opposite corners of the parent, size is the difference from the
        // parent's size, so zero fills it exactly and a negative value shrinks it.
        node->size = {0, 0};
        return node;
    }
    // A full-canvas button of one colour that notes its clicks, under `parent`.
    Node* AddButton(Node* parent, const std::string& name, Color color) {
        Node* node = Stretched(parent->CreateChild(name));
        node->AddComponent<Image>()->color = color;
        node->AddComponent<ClickNote>(&_clicks);
        return node;
    }
    // A root with a camera and a canvas under it, in a scene of its own.
    Node* AddCameraScene(const std::string& name, float depth, CameraClearFlags clear, Color background) {
        Node* root = Stretched(SceneManager::CreateScene(name).CreateRoot(name));
        Node* cameraNode = Stretched(root->CreateChild("MainCamera"));
        auto* camera = cameraNode->AddComponent<Camera>();
        camera->depth = depth;
        camera->clearFlags = clear;
        camera->backgroundColor = background;
        // The camera's node is returned, not the root: children added to it are drawn by this
        // camera, while Parent() gives the root for moving the whole scene.
        return cameraNode;
    }
    // The colour drawn at a canvas point, as 0..255 channels without alpha.
    std::vector<int> At(Vector2 canvasPoint) {
        // Canvas y grows upwards and screen y downwards: at 768 x 1366 the canvas point (384,
        // 1000) is read at pixel column 384, row 366.
        Vector2 p = Canvas::CanvasToScreenPoint(canvasPoint);
        Rgba pixel = PixelAt(_app.Frame(), static_cast<int>(p.x), static_cast<int>(p.y));
        return {pixel.r, pixel.g, pixel.b};
    }
    // Taps the canvas point and says which node was clicked ("" for none).
    std::string TapAt(Vector2 canvasPoint) {
        // Emptied first, so a click left from an earlier tap cannot pass for this one when nothing
        // is hit.
        _clicks.clear();
        _app.Tap(Canvas::CanvasToScreenPoint(canvasPoint));
        return _clicks.empty() ? "" : _clicks.back();
    }

    HeadlessApp _app;
    std::vector<std::string> _clicks;
};

// In the first layout B and C tie at depth 1 and keep their tree order, A follows at depth 5, and
// Plain, under no camera, comes last. B clears depth only and so carries no star. In the second,
// Inner's depth 0 puts it before Home's 1, although it is nested inside Home. Home's own pass
// counts as order 0, between Back at -2 and Popup at 5, and the star sits on Back because the fill
// belongs to the camera's first pass.
TEST_F(DrawOrderTest, PassesFollowCamerasThenSortingOrdersThenTreeOrder) {
    const struct {
        const char* what;
        const char* layout;
        std::vector<std::string> passes;
    } cases[] = {
        {"cameras by depth, ties in tree order, then what lies under no camera",
         R"({"roots": [{"name": "Plain"},
                       {"name": "A", "components": [{"type": "Camera", "fields": {"depth": 5, "main": true}},
                                                     {"type": "AudioListener"}]},
                       {"name": "B", "components": [{"type": "Camera", "fields": {"depth": 1, "clearFlags": "Depth"}}]},
                       {"name": "C", "components": [{"type": "Camera", "fields": {"depth": 1}}]}]})",
         {"B", "C*", "A*", "Plain"}},
        {"a nested camera and a sorting order cut their subtrees out of the camera's pass",
         R"({"roots": [{"name": "Home", "components": [{"type": "Camera", "fields": {"depth": 1}}], "children": [
             {"name": "Canvas", "children": [
                 {"name": "Popup", "components": [{"type": "CanvasSorting", "fields": {"sortingOrder": 5}}]},
                 {"name": "Back", "components": [{"type": "CanvasSorting", "fields": {"sortingOrder": -2}}]},
                 {"name": "Inner", "components": [{"type": "Camera", "fields": {"depth": 0, "clearFlags": "Depth"}}]}]}]}]})",
         {"Inner", "Back*", "Home", "Popup"}},
        {"under no camera by sorting order, ties in tree order",
         R"({"roots": [{"name": "R1", "components": [{"type": "CanvasSorting", "fields": {"sortingOrder": 3}}]},
                       {"name": "R2"},
                       {"name": "R3", "children": [
                           {"name": "S", "components": [{"type": "CanvasSorting", "fields": {"sortingOrder": -1}}]}]}]})",
         {"S", "R2", "R3", "R1"}},
        {"a disabled camera's subtree and an inactive subtree give nothing; a disabled sorting order no cut",
         R"({"roots": [{"name": "Off", "components": [{"type": "Camera"}], "children": [
                           {"name": "X", "components": [{"type": "CanvasSorting", "fields": {"sortingOrder": 2}}]}]},
                       {"name": "Asleep", "active": false, "children": [{"name": "Y", "components": [{"type": "Camera"}]}]},
                       {"name": "Z", "children": [{"name": "W", "components": [{"type": "CanvasSorting"}]}]}]})",
         {"Z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene& scene = Load("Layout", c.layout);
        // Off and Z/W exist in the last layout alone; for the others Find gives null and nothing
        // is switched off. X has an enabled sorting order of 2 and still yields no pass, since the
        // camera above it is disabled.
        if (Node* off = scene.Find("Off")) off->GetComponent<Camera>()->SetEnabled(false);
        if (Node* w = scene.Find("Z/W")) w->GetComponent<CanvasSorting>()->SetEnabled(false);
        EXPECT_EQ(PassNames(), c.passes);
        // Without this the next layout would be added beside this one, and its list of passes
        // would include both.
        SceneManager::UnloadScene("Layout");
    }
}

// High has depth 50 and Top order 100, yet both come before Keep, whose camera sets no depth.
// Within each group the usual rule holds: what a camera draws comes before what lies under none,
// so Keep precedes Shield.
TEST_F(DrawOrderTest, TheKeptSceneComesAfterTheLoadedOnesWhateverItsDepths) {
    Load("Loaded",
         R"({"roots": [{"name": "High", "components": [{"type": "Camera", "fields": {"depth": 50}}]},
                                {"name": "Top", "components": [{"type": "CanvasSorting", "fields": {"sortingOrder": 100}}]}]})");
    Scene& other = Load("Other", R"({"roots": [{"name": "Keep", "components": [{"type": "Camera"}]},
                                              {"name": "Shield", "components": [{"type": "CanvasSorting",
                                                                                 "fields": {"sortingOrder": 9999}}]}]})");
    // Shield is handed over before Keep, the reverse of the expected order, so the result cannot
    // come from the order of these two calls.
    SceneManager::DontDestroyOnLoad(other.Find("Shield"));
    SceneManager::DontDestroyOnLoad(other.Find("Keep"));
    EXPECT_EQ(PassNames(), (std::vector<std::string>{"High*", "Top", "Keep*", "Shield"}));
}

TEST_F(DrawOrderTest, AnUnknownClearModeIsALayoutError) {
    try {
        SceneLoader::LoadFromText(
            R"({"roots": [{"name": "A", "components": [{"type": "Camera", "fields": {"clearFlags": "Skybox"}}]}]})",
            "Bad");
        // Reached only when the loader throws nothing, which would otherwise let the test pass
        // without checking the message.
        ADD_FAILURE() << "loaded without an error";
    } catch (const SceneLoadError& e) {
        // The message has to quote both the field and the bad value, so that whoever edits the
        // layout can find it.
        EXPECT_NE(std::string(e.what()).find("clearFlags \"Skybox\""), std::string::npos) << e.what();
    }
}

// A popup, re-parented beside the home's camera as a stacked scene is, draws and takes touches by
// its camera's depth, not by where it sits in the tree; the shield kept across loads is over both.
TEST_F(DrawOrderTest, WhatIsDrawnOnTopTakesTheTap) {
    const std::vector<int> home{255, 0, 0}, popup{0, 0, 255};
    // The last row expects the popup's blue together with no click: the shield is transparent, so
    // it changes what is touched but not what is seen.
    const struct {
        const char* what;
        float popupDepth;
        bool shield;
        std::string clicked;
        std::vector<int> seen;
    } cases[] = {
        {"the popup's camera is deeper: its button is on top", 11, false, "PopupButton", popup},
        {"the popup's camera is shallower: the home's button is on top", 0, false, "HomeButton", home},
        {"the kept shield is over everything", 11, true, "", popup},
    };
    // The green background is expected nowhere, since HomeButton covers it in red; a green pixel
    // would mean that the button was not drawn.
    Node* homeCamera = AddCameraScene("Home", 1, CameraClearFlags::SolidColor, {0, 1, 0, 1});
    AddButton(homeCamera, "HomeButton", {1, 0, 0, 1});
    Node* stacks = Stretched(homeCamera->Parent()->CreateChild("SceneStacks"));
    // Clears depth only, so its white background must not appear. The corner check would catch it,
    // as that point has to stay red in every row.
    Node* popupCamera = AddCameraScene("Popup", 11, CameraClearFlags::Depth, {1, 1, 1, 1});
    // The size is relative to the full canvas: 768 - 568 = 200 and 1366 - 1166 = 200. The button
    // thus spans x 284 to 484 and y 583 to 783, which holds the middle point and leaves the corner
    // point out.
    AddButton(popupCamera, "PopupButton", {0, 0, 1, 1})->size = {-568, -1166};  // 200 x 200 in the middle
    // SceneStacks is a sibling of the home's camera node, so the popup's root moves under the
    // home's root without coming under the home's camera.
    popupCamera->Parent()->SetParent(stacks);

    Node* shield = SceneManager::CreateNode("Shield");
    SceneManager::DontDestroyOnLoad(shield);
    shield->isCanvas = true;
    shield->AddComponent<CanvasSorting>()->sortingOrder = 9999;
    shield->AddComponent<Image>()->color = {0, 0, 0, 0};  // sees through, takes every touch

    const Vector2 middle{384, 683}, corner{50, 200};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share the same nodes, so each sets both the depth and the shield and takes
        // nothing over from the row before.
        popupCamera->GetComponent<Camera>()->depth = c.popupDepth;
        shield->SetActive(c.shield);
        _app.RenderFrame();
        EXPECT_EQ(At(middle), c.seen);
        EXPECT_EQ(At(corner), home);
        EXPECT_EQ(TapAt(middle), c.clicked);
        EXPECT_EQ(TapAt(corner), c.shield ? "" : "HomeButton");
    }
}

TEST_F(DrawOrderTest, ADepthOnlyCameraDrawsOverWhatIsBehindIt) {
    const struct {
        const char* what;
        CameraClearFlags frontClear;
        std::vector<int> atBackBox, beside;
    } cases[] = {
        {"depth only: the back camera's fill and box still show",
         CameraClearFlags::Depth,
         {0, 255, 0},
         {255, 0, 0}},
        {"solid colour: the front camera's fill covers them",
         CameraClearFlags::SolidColor,
         {0, 0, 255},
         {0, 0, 255}},
    };
    Node* back = AddCameraScene("Back", 1, CameraClearFlags::SolidColor, {1, 0, 0, 1});
    Node* backBox = back->CreateChild("BackBox");
    backBox->localPosition = {-200, 0, 0};
    backBox->AddComponent<Image>()->color = {0, 1, 0, 1};
    // The clear mode given here is a placeholder, as each row sets its own before rendering.
    Node* front = AddCameraScene("Front", 2, CameraClearFlags::Depth, {0, 0, 1, 1});
    Node* frontBox = front->CreateChild("FrontBox");
    frontBox->localPosition = {200, 0, 0};
    frontBox->AddComponent<Image>()->color = {1, 1, 0, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        front->GetComponent<Camera>()->clearFlags = c.frontClear;
        _app.RenderFrame();
        // Boxes are placed from the canvas centre at x 384, so the back box is centred on 384 -
        // 200 = 184 and the front one on 584. The point between them, higher up, shows only a
        // background.
        EXPECT_EQ(At({184, 683}), c.atBackBox);
        EXPECT_EQ(At({384, 1000}), c.beside);
        EXPECT_EQ(At({584, 683}), (std::vector<int>{255, 255, 0}));  // the front box, either way
    }
}

// A pass that starts below a group or a mask keeps the group's alpha and raycast switch, and the
// mask's clip, for drawing and touches alike.
TEST_F(DrawOrderTest, ASortedSubtreeKeepsTheGroupsAndMasksAboveIt) {
    Node* canvas = SceneManager::CreateScene("Groups").CreateRoot("Canvas");
    canvas->isCanvas = true;
    Node* group = Stretched(canvas->CreateChild("Group"));
    auto* canvasGroup = group->AddComponent<CanvasGroup>();
    Node* mask = group->CreateChild("Mask");
    mask->size = {200, 200};
    mask->AddComponent<RectMask>();
    Node* sorted = Stretched(mask->CreateChild("Sorted"));
    // Gives Sorted a pass of its own that starts below the group and the mask, so their effect has
    // to be carried into it from the ancestors.
    sorted->AddComponent<CanvasSorting>()->sortingOrder = 1;
    AddButton(sorted, "Button", {1, 1, 1, 1})->size = {200, 200};  // 400 x 400, twice the mask

    // The mask covers x 284 to 484 and the button 184 to 584. The outside point at x 534 is
    // therefore on the button but beyond the mask, and only the clip can keep it black and
    // untouched.
    const Vector2 inside{384, 683}, outside{384 + 150, 683};
    const std::vector<int> white{255, 255, 255}, black{0, 0, 0};
    // Black is what an empty frame shows here, as the scene has no camera to fill it.
    const struct {
        const char* what;
        float alpha;
        bool blocksRaycasts;
        std::vector<int> seenInside;
        std::string tappedInside;
    } cases[] = {
        {"a see-through group that lets touches through", 0, false, black, ""},
        {"an opaque group that takes touches", 1, true, white, "Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvasGroup->alpha = c.alpha;
        canvasGroup->blocksRaycasts = c.blocksRaycasts;
        _app.RenderFrame();
        EXPECT_EQ(At(inside), c.seenInside);
        EXPECT_EQ(At(outside), black);  // clipped by the mask
        EXPECT_EQ(TapAt(inside), c.tappedInside);
        EXPECT_EQ(TapAt(outside), "");
    }
}

}  // namespace
}  // namespace Engine
