/*
 * Builds a small canvas by hand inside a headless app and asks TouchTargets which nodes a finger
 * could use at that moment. The fixture makes the scene and its canvas, each test adds nodes to
 * it, and the search runs against the app's event system with the same 768 by 1366 screen the app
 * was made with. The order in which nodes are created matters: a later sibling lies over an
 * earlier one and can take its touches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/soak/TouchTargets.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Soak {
namespace {

// A surface that takes drags, like a chip layer.
class DragSurface final : public Engine::Component,
                          public Engine::IRaycastTarget,
                          public Engine::IDragHandler {
public:
    // There is no Image on these nodes, so the component itself has to offer the hit or the
    // surface would never be touched.
    bool IsRaycastTarget() const override { return true; }
    // Left empty because no drag is played here; having the handler is enough for the search to
    // report takesDrag.
    void OnDrag(Engine::PointerEventData&) override {}
};

class TouchTargetsTest : public testing::Test {
protected:
    TouchTargetsTest() : _app(768, 1366) {}  // one pixel per canvas unit

    void SetUp() override {
        _canvas = Engine::SceneManager::CreateScene("Targets").CreateRoot("Canvas");
        _canvas->isCanvas = true;
    }

    // Makes the smallest thing a finger can press: the Image takes the hit and the Button handles
    // it. Returns the node so that a test can spoil one condition on it.
    Engine::Node* AddButton(Engine::Node* parent, const std::string& name, float x, float y) {
        Engine::Node* node = parent->CreateChild(name);
        node->localPosition = {x, y, 0};
        node->size = {100, 100};
        node->AddComponent<Engine::Image>();
        node->AddComponent<Engine::Button>();
        return node;
    }

    // Reduces a search to names that can be compared in one go. Sorting makes the result
    // independent of the order of the search, and the "(drag)" suffix means that a plain name in
    // an expected list also asserts that the target takes no drags.
    std::vector<std::string> Found() {
        std::vector<std::string> names;
        for (const TouchTarget& target : TouchTargets::Find(_app.Events(), {768, 1366}))
            names.push_back(target.node->Name() + (target.takesDrag ? "(drag)" : ""));
        std::sort(names.begin(), names.end());
        return names;
    }

    Engine::HeadlessApp _app;
    // Belongs to the scene made in SetUp; the fixture only points at it and never deletes it.
    Engine::Node* _canvas = nullptr;
};

// Each rejected button has a single thing wrong with it, so a name that turns up in the result
// points straight at the condition that was missed.
TEST_F(TouchTargetsTest, OnlyWhatAFingerCanUseNow) {
    AddButton(_canvas, "Usable", -200, 0);
    AddButton(_canvas, "Disabled", 0, 0)->GetComponent<Engine::Button>()->SetInteractable(false);
    AddButton(_canvas, "Hidden", 200, 0)->SetActive(false);
    AddButton(_canvas, "OffScreen", 2000, 0);
    Engine::Node* group = _canvas->CreateChild("Group");
    group->size = {768, 1366};
    // The button inside stays interactable itself; only the group above it is switched off, so the
    // search has to look at ancestors too.
    group->AddComponent<Engine::CanvasGroup>()->interactable = false;
    AddButton(group, "InDisabledGroup", 0, 300);
    // A button under a picture that takes touches itself.
    AddButton(_canvas, "Covered", 0, -300);
    // Made after the button and larger than it, 140 against 100 units about the same centre, so no
    // point of the button is left free. The cover has no handler and so is no target either.
    Engine::Node* cover = _canvas->CreateChild("Cover");
    cover->localPosition = {0, -300, 0};
    cover->size = {140, 140};
    cover->AddComponent<Engine::Image>();
    // A picture that lets touches through leaves the button under it usable.
    AddButton(_canvas, "UnderGlass", 0, -500);
    Engine::Node* glass = _canvas->CreateChild("Glass");
    glass->localPosition = {0, -500, 0};
    glass->size = {140, 140};
    glass->AddComponent<Engine::Image>()->raycastTarget = false;

    EXPECT_EQ(Found(), (std::vector<std::string>{"UnderGlass", "Usable"}));
}

// One blocked point must not rule out a whole surface. The badge reaches 30 units from the centre,
// while a point a quarter of the way across the 400 unit surface lies 100 units from it, well
// clear.
TEST_F(TouchTargetsTest, SurfaceWithACoveredCentreIsFoundAtAQuarter) {
    Engine::Node* surface = _canvas->CreateChild("Surface");
    surface->size = {400, 400};
    surface->AddComponent<DragSurface>();
    // A picture over the surface's centre only.
    Engine::Node* badge = _canvas->CreateChild("Badge");
    badge->size = {60, 60};
    badge->AddComponent<Engine::Image>();

    const auto targets = TouchTargets::Find(_app.Events(), {768, 1366});
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].node, surface);
    // Null because the surface was found for itself and not for something drawn beneath it.
    EXPECT_EQ(targets[0].thing, nullptr);
    EXPECT_TRUE(targets[0].takesDrag);
    // The reported point must reach the surface when touched, and the centre must not, which
    // proves that the search moved on from the centre.
    EXPECT_TRUE(TouchTargets::Reaches(_app.Events(), *surface, targets[0].screenPoint));
    EXPECT_FALSE(TouchTargets::Reaches(_app.Events(), *surface, TouchTargets::PointIn(*surface, 0.5f, 0.5f)));
}

// A chip takes no touches, so a finger on it lands on the surface. The search therefore reports
// the surface once for itself and once more for each chip, with the chip as the thing and a point
// that reaches the surface.
TEST_F(TouchTargetsTest, ThingsDrawnUnderASurfaceAreTargetsOfTheirOwn) {
    // Chips drawn beside a touch surface that lies over them and finds them by rectangle.
    std::vector<Engine::Node*> chips;
    for (float x : {-150.0f, 0.0f, 150.0f}) {
        Engine::Node* chip = _canvas->CreateChild("Chip" + std::to_string(static_cast<int>(x)));
        chip->localPosition = {x, -100, 0};
        chip->size = {80, 80};
        chip->AddComponent<Engine::Image>()->raycastTarget = false;
        chips.push_back(chip);
    }
    Engine::Node* surface = _canvas->CreateChild("Surface");
    surface->localPosition = {0, -100, 0};
    // Reaches 250 units to each side, so the outer chips, which end at 190, lie wholly within it.
    surface->size = {500, 200};
    surface->AddComponent<DragSurface>();
    // A button's own label is part of the button, not a thing of its own.
    Engine::Node* button = AddButton(_canvas, "Button", 0, 300);
    button->CreateChild("Label")->AddComponent<Engine::Image>();

    std::vector<std::string> found;
    for (const TouchTarget& target : TouchTargets::Find(_app.Events(), {768, 1366})) {
        found.push_back(target.node->Name() + (target.thing ? "@" + target.thing->Name() : ""));
        if (target.thing) {
            EXPECT_TRUE(target.takesDrag);
            EXPECT_TRUE(TouchTargets::Reaches(_app.Events(), *surface, target.screenPoint));
        }
    }
    std::sort(found.begin(), found.end());
    // In sorted order the bare "Surface" precedes its longer forms, and '-' sorts before the
    // digits, which puts Chip-150 first.
    EXPECT_EQ(found, (std::vector<std::string>{"Button", "Surface", "Surface@Chip-150", "Surface@Chip0",
                                               "Surface@Chip150"}));
    EXPECT_TRUE(TouchTargets::Any(_app.Events(), {768, 1366}));
    // The chips stay active, yet with the surface and the button gone nothing is left to take a
    // touch, so things alone must not count as targets.
    surface->SetActive(false);
    button->SetActive(false);
    EXPECT_FALSE(TouchTargets::Any(_app.Events(), {768, 1366}));
}

TEST_F(TouchTargetsTest, TouchOnAChildGoesToTheNearestHandlerAbove) {
    Engine::Node* button = AddButton(_canvas, "Button", 0, 0);
    Engine::Node* label = button->CreateChild("Label");
    label->size = {80, 40};
    label->AddComponent<Engine::Image>();  // drawn over the button, takes the hit
    EXPECT_TRUE(TouchTargets::Reaches(_app.Events(), *button, TouchTargets::PointIn(*label, 0.5f, 0.5f)));
    // The label takes the hit but has no handler, so it must not be listed beside its button.
    EXPECT_EQ(Found(), (std::vector<std::string>{"Button"}));
    // The button covers only 50 pixels to each side of the middle of the screen, so this point
    // misses it.
    EXPECT_FALSE(TouchTargets::Reaches(_app.Events(), *button, {5, 5}));  // a corner of the screen
}

}  // namespace
}  // namespace Soak
