/*
 * Checks that drawing leaves out what a later, fully opaque cover hides, and that it leaves out
 * nothing when the cover lets something show. A painter that records calls in place of drawing
 * stands in for the real one, so the result is a list of strings in draw order. Each row builds
 * the same scene, alters the cover in one way, runs DrawPass over a fresh draw order and compares
 * the list. The scene is reset before the next row.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Application.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// Notes what it is asked to draw: a solid rectangle by its red channel in hundredths, a
// sprite as "sprite", text as its words.
class DrawNotes final : public Painter {
public:
    std::vector<std::string> drawn;
    void SetOpacity(float) override {}
    void DrawSprite(const Placement&, const Sprite* sprite, Color color, SpriteBorder) override {
        // Adding a half before the cast rounds to the nearest whole number, so a red of 0.3 is
        // noted as "30" even if the product falls a hair short of it.
        drawn.push_back(sprite ? "sprite" : std::to_string(static_cast<int>(color.r * 100 + 0.5f)));
    }
    void DrawText(const Placement&, std::string_view text, const TextStyle&, Color) override {
        drawn.emplace_back(text);
    }
    bool PushClip(const Placement&) override { return true; }
    void PopClip() override {}
};

Node* Stretched(Node* node) {
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->size = {0, 0};
    return node;
}

// A camera's background, a picture, a label and a solid box, then the cover over them all (the
// way a scene fades in from black), then a box above the cover.
class DrawPassCover : public testing::Test {
protected:
    DrawPassCover() : _app(540, 960) {}
    // Siblings are drawn in the order they are created here, which the expected lists rely on.
    // Each solid colour has its own red value, from 0.1 for the background to 0.4 for the box
    // above, so that the notes tell them apart.
    void Build() {
        Node* root = Stretched(SceneManager::CreateScene("Covered").CreateRoot("Root"));
        auto* camera = Stretched(root->CreateChild("Camera"))->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.1f, 0, 0, 1};
        Node* canvas = Stretched(camera->GetNode()->CreateChild("Canvas"));
        Node* picture = canvas->CreateChild("Picture");
        picture->size = {100, 100};
        picture->AddComponent<Image>()->SetSprite(_sprite);
        Node* label = canvas->CreateChild("Label");
        label->size = {300, 80};
        label->AddComponent<Label>()->SetText("Day 1");
        Node* box = canvas->CreateChild("Box");
        box->size = {100, 100};
        box->AddComponent<Image>()->color = {0.2f, 0, 0, 1};
        _coverNode = Stretched(canvas->CreateChild("Cover"));
        _cover = _coverNode->AddComponent<Image>();
        _cover->color = {0.3f, 0, 0, 1};
        Node* above = canvas->CreateChild("Above");
        above->size = {50, 50};
        above->AddComponent<Image>()->color = {0.4f, 0, 0, 1};
    }

    static std::vector<std::string> Drawn() {
        DrawOrder order;
        // The order is built anew on each call, so it reflects the change a row has just made to
        // the cover.
        Application::BuildDrawOrder(order);
        DrawNotes notes;
        DrawPass::Draw(notes, order);
        return notes.drawn;
    }

    HeadlessApp _app;
    // Shared by the picture and, in the last row, the cover, which is why "sprite" appears twice
    // there.
    std::shared_ptr<Sprite> _sprite = std::make_shared<Sprite>(
        "Art/Square", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), Vector2{4, 4});
    Node* _coverNode = nullptr;
    Image* _cover = nullptr;
};

TEST_F(DrawPassCover, WhatAnOpaqueSolidCoverOverTheWholeViewportHidesIsNotDrawn) {
    const std::vector<std::string> all{"10", "sprite", "Day 1", "20", "30", "40"};
    // The camera's own fill, "10", is missing too: the cover hides the background as well as the
    // nodes before it. The box above comes later and stays.
    const std::vector<std::string> fromTheCover{"30", "40"};
    const struct {
        const char* what;
        // Gets the cover's node and its image, since some rows change the layout or add a
        // component and others change the colour or sprite.
        std::function<void(Node&, Image&)> change;
        std::vector<std::string> drawn;
    } cases[] = {
        {"an opaque cover over the viewport", [](Node&, Image&) {}, fromTheCover},
        {"a cover a little see-through", [](Node&, Image& cover) { cover.color.a = 0.99f; }, all},
        {"a cover in a see-through group",
         [](Node& node, Image&) { node.AddComponent<CanvasGroup>()->alpha = 0.5f; }, all},
        {"a cover inside a mask", [](Node& node, Image&) { node.AddComponent<RectMask>(); }, all},
        {"a cover short of the viewport's edge",
         [](Node& node, Image&) {
             // The cover is stretched, so -4 makes it 4 canvas units narrower than its parent, and
             // what lies behind shows in the gap.
             node.size = {-4, 0};
         },
         all},
        {"a turned cover", [](Node& node, Image&) { node.localRotation = 1; }, all},
        {"a cover with a picture",
         [this](Node&, Image& cover) { cover.SetSprite(_sprite); },
         {"10", "sprite", "Day 1", "20", "sprite", "40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each row, because added components and changed fields would otherwise
        // pile up on one cover.
        Build();
        c.change(*_coverNode, *_cover);
        EXPECT_EQ(Drawn(), c.drawn);
        // Has to come after Drawn and before the next Build, or the old scene would add its own
        // passes to the next row's list.
        FrameLoop::Reset();
    }
}

}  // namespace
}  // namespace Engine
