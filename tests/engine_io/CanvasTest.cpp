#include <gtest/gtest.h>

#include "engine/display/Canvas.h"
#include "engine/display/Screen.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float canvasWidth;   // canvas units
    float canvasHeight;  // canvas units
    float scale;         // pixels per unit
    float barWidth;      // pixels of black at each side
    float safeTop;       // canvas units kept clear at the top
    float safeBottom;    // and at the bottom
};

class CanvasScaling : public testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { Screen::SetSize(GetParam().width, GetParam().height); }
    void TearDown() override { Screen::SetSize(1080, 1920); }
};

TEST_P(CanvasScaling, SizeScaleAndBars) {
    const ScreenCase& c = GetParam();
    EXPECT_NEAR(Canvas::Size().x, c.canvasWidth, 0.01);
    EXPECT_NEAR(Canvas::Size().y, c.canvasHeight, 0.01);
    EXPECT_NEAR(Canvas::ScaleFactor(), c.scale, 1e-4);
    Rect viewport = Canvas::PixelViewport();
    EXPECT_NEAR(viewport.x, c.barWidth, 0.01);
    EXPECT_NEAR(viewport.x * 2 + viewport.width, c.width, 0.01);
    EXPECT_NEAR(viewport.height, c.height, 0.01);
    // The canvas roots follow the screen's shape.
    EXPECT_NEAR(Node::CanvasRect().height, c.canvasHeight, 0.01);
    EXPECT_NEAR(Node::CanvasRect().width, c.canvasWidth, 0.01);
}

TEST_P(CanvasScaling, SafeAreaKeepsTheMarginsOfTheScreensShape) {
    const ScreenCase& c = GetParam();
    Rect safe = Canvas::SafeArea();
    EXPECT_FLOAT_EQ(safe.x, 0);
    EXPECT_NEAR(safe.width, c.canvasWidth, 0.01);
    EXPECT_NEAR(safe.y, c.safeBottom, 0.01);
    EXPECT_NEAR(c.canvasHeight - safe.y - safe.height, c.safeTop, 0.01);
}

TEST_P(CanvasScaling, ScreenCornersMapToCanvasCorners) {
    const ScreenCase& c = GetParam();
    Vector2 bottomLeft = Canvas::ScreenToCanvasPoint({c.barWidth, static_cast<float>(c.height)});
    EXPECT_NEAR(bottomLeft.x, 0, 0.01);
    EXPECT_NEAR(bottomLeft.y, 0, 0.01);
    Vector2 topRight = Canvas::ScreenToCanvasPoint({c.width - c.barWidth, 0});
    EXPECT_NEAR(topRight.x, c.canvasWidth, 0.01);
    EXPECT_NEAR(topRight.y, c.canvasHeight, 0.01);
    Vector2 back = Canvas::CanvasToScreenPoint(Canvas::ScreenToCanvasPoint({123.5f, 456.25f}));
    EXPECT_NEAR(back.x, 123.5f, 1e-3);
    EXPECT_NEAR(back.y, 456.25f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    testing::Values(
        // 1920 / 1080 is a hair wider than 1366 / 768: height-bound, the canvas a hair wider.
        ScreenCase{"Phone16by9", 1080, 1920, 1080 * 1366 / 1920.0f, 1366, 1920.0f / 1366, 0, 0, 0},
        // Taller phones: the canvas grows in height; notch and home bar margins at full size.
        ScreenCase{"TallPhone", 1080, 2340, 768, 2340 / (1080.0f / 768), 1080.0f / 768, 0, 48, 32},
        ScreenCase{"TallerPhone", 1440, 3200, 768, 3200 / (1440.0f / 768), 1440.0f / 768, 0, 48, 32},
        // 100 units taller than the reference: the margins at 100 / 160 of their size.
        ScreenCase{"SlightlyTallPhone", 768, 1466, 768, 1466, 1, 0, 30, 20},
        // A 4:3 tablet fills its screen with a canvas of the widest shape.
        ScreenCase{"Tablet", 1536, 2048, 1024.5f, 1366, 2048.0f / 1366, 0, 0, 0},
        // Wider than that, bars at the sides of the widest canvas.
        ScreenCase{"Landscape", 1920, 1080, 1024.5f, 1366, 1080.0f / 1366,
                   (1920 - 1024.5f * 1080.0f / 1366) / 2, 0, 0},
        ScreenCase{"ReferenceSize", 768, 1366, 768, 1366, 1, 0, 0, 0}),
    [](const auto& screen) { return screen.param.name; });

class RectConversions : public testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        Screen::SetSize(1080, 2340);
        Node* canvas = SceneManager::CreateScene("Conversions").CreateRoot("Canvas");
        canvas->isCanvas = true;
        _panel = canvas->CreateChild("Panel");
        _panel->size = {200, 100};
        _panel->localPosition = {100, -300, 0};  // from the canvas centre
        _panel->pivot = {0, 0};                  // the position is the bottom-left corner
    }
    void TearDown() override {
        FrameLoop::Reset();
        Screen::SetSize(1080, 1920);
    }
    Node* _panel = nullptr;
};

TEST_F(RectConversions, ScreenPointToLocalAndContains) {
    float scale = 1080.0f / 768;
    Vector2 canvasCentre{384, Canvas::Size().y / 2};
    // The panel's bottom-left corner, 10 units right and 20 up, in screen pixels.
    Vector2 inside = Canvas::CanvasToScreenPoint({canvasCentre.x + 110, canvasCentre.y - 280});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*_panel, inside, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*_panel, inside));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(*_panel, inside - Vector2{20 * scale, 0}));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(*_panel, inside + Vector2{0, 30 * scale}));

    Vector2 centre = RectTransformUtility::ScreenCenterOf(*_panel);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*_panel, centre, local));
    EXPECT_NEAR(local.x, 100, 1e-3);
    EXPECT_NEAR(local.y, 50, 1e-3);
}

TEST_F(RectConversions, RotatedAndScaledRectangle) {
    _panel->localRotation = 90;  // counter-clockwise about the pivot
    _panel->localScale = {2, 2, 1};
    Vector2 pivotOnScreen = RectTransformUtility::WorldToScreenPoint(_panel->Position());
    float scale = 1080.0f / 768;
    // After a quarter turn the local x axis points up the screen (screen y decreases).
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *_panel, pivotOnScreen + Vector2{0, -2 * 30 * scale}, local));
    EXPECT_NEAR(local.x, 30, 1e-2);
    EXPECT_NEAR(local.y, 0, 1e-2);
    _panel->localScale = {0, 1, 1};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*_panel, pivotOnScreen, local));
}

}  // namespace
}  // namespace Engine
