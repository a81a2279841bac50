#include <gtest/gtest.h>

#include "engine/display/Canvas.h"
#include "engine/display/Screen.h"
#include "engine/scene/Node.h"
#include "screenkit/ScreenScale.h"

namespace {

using Engine::Canvas;
using Engine::Vector2;

// A group of 200 x 100 units on a canvas root, by its vertical anchors and pivot, and where its
// bottom edge and height must be once it is kept inside the safe area of a 1080 x 2340 phone
// (canvas 1664 high, margins of 48 at the top and 32 at the bottom).
struct SafeAreaCase {
    const char* name;
    float anchorMin;
    float anchorMax;
    float pivot;
    float y;           // local position, canvas units
    float bottomEdge;  // canvas units from the canvas's bottom, after
    float height;      // after
};

class KeepInSafeArea : public testing::TestWithParam<SafeAreaCase> {
protected:
    void SetUp() override { Engine::Screen::SetSize(1080, 2340); }
    void TearDown() override { Engine::Screen::SetSize(1080, 1920); }
};

// The group's rectangle on the canvas, from a root standing for the canvas.
Engine::Rect CanvasRectOf(const Engine::Node& node) {
    const Engine::Rect local = node.LocalRect();
    const Vector2 corner = node.LocalToWorld({local.x, local.y});
    return {corner.x, corner.y, local.width, local.height};
}

TEST_P(KeepInSafeArea, MovesTheGroupByItsAnchors) {
    const SafeAreaCase& c = GetParam();
    ASSERT_FLOAT_EQ(Canvas::Size().y, 1664);
    Engine::Node canvas("Canvas");
    canvas.isCanvas = true;
    Engine::Node* group = canvas.CreateChild("Group");
    group->anchorMin = {0.5f, c.anchorMin};
    group->anchorMax = {0.5f, c.anchorMax};
    group->pivot = {0.5f, c.pivot};
    group->size = {200, c.anchorMin == c.anchorMax ? 100.0f : 0.0f};
    group->localPosition = {0, c.y, 0};
    ScreenScale::KeepInSafeArea(group);
    const Engine::Rect rect = CanvasRectOf(*group);
    EXPECT_NEAR(rect.y, c.bottomEdge, 1e-3);
    EXPECT_NEAR(rect.height, c.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Anchors, KeepInSafeArea,
                         testing::Values(
                             // A top bar 100 high touching the top comes down by the top margin.
                             SafeAreaCase{"TopEdge", 1, 1, 0.5f, -50, 1664 - 48 - 100, 100},
                             // A tray touching the bottom goes up by the bottom margin.
                             SafeAreaCase{"BottomEdge", 0, 0, 0.5f, 50, 32, 100},
                             // A layer over the whole height fits between the margins, whatever its pivot.
                             SafeAreaCase{"Stretched", 0, 1, 0.5f, 0, 32, 1664 - 80},
                             SafeAreaCase{"StretchedFromItsBottom", 0, 1, 0, 0, 32, 1664 - 80},
                             // A panel in the middle is centred in the safe area: (32 - 48) / 2 lower.
                             SafeAreaCase{"Middle", 0.5f, 0.5f, 0.5f, 0, 832 - 50 - 8, 100}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(SafeAreaTest, AScreenOfTheReferenceShapeKeepsItsGroupsWhereTheyAre) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::Node canvas("Canvas");
    canvas.isCanvas = true;
    Engine::Node* bar = canvas.CreateChild("TopBar");
    bar->anchorMin = bar->anchorMax = {0.5f, 1};
    bar->localPosition = {0, -50, 0};
    ScreenScale::KeepInSafeArea(bar);
    EXPECT_FLOAT_EQ(bar->localPosition.y, -50);
    ScreenScale::KeepInSafeArea(nullptr);
}

}  // namespace
