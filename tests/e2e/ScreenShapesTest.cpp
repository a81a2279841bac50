#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/scene/Node.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using Engine::Canvas;
using Engine::Node;
using Engine::Rect;

// Phones of the reference shape, tall phones and an upright tablet, in pixels.
struct Shape {
    const char* name;
    int width;
    int height;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// Each screen: what stands under its top bar, top to bottom, and its bottom-most group where it
// has one (a screen that is one panel keeps it in the middle).
struct ScreenLayout {
    const char* scene;
    std::vector<const char*> between;
    const char* bottom;
};

// A node's rectangle in canvas units (x, y of its bottom-left corner, width, height).
Rect CanvasRectOf(const Node& node) {
    const Rect local = node.LocalRect();
    const Engine::Vector2 low = node.LocalToWorld({local.x, local.y});
    const Engine::Vector2 high = node.LocalToWorld({local.x + local.width, local.y + local.height});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}
float Top(const Rect& rect) {
    return rect.y + rect.height;
}

// Every screen laid out on every phone shape: the top bar right under the top margin and over the
// whole width, the bottom group close above the bottom margin, the rest between them, all of it
// on the screen, and the background and canvas covering the whole screen.
class ScreenShapes : public MenuFixture, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        UseScreen(GetParam().width, GetParam().height);
    }

    Rect RectOf(const char* path) const {
        Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? CanvasRectOf(*node) : Rect{};
    }
    // The node and its active descendants lie inside the safe area.
    void ExpectInsideSafeArea(const Node& node) const {
        const Rect safe = Canvas::SafeArea();
        if (!node.ActiveInHierarchy()) return;
        const Rect rect = CanvasRectOf(node);
        const std::string path = node.Path();
        EXPECT_GE(rect.x, safe.x - Tolerance) << path;
        EXPECT_LE(rect.x + rect.width, safe.x + safe.width + Tolerance) << path;
        EXPECT_GE(rect.y, safe.y - Tolerance) << path;
        EXPECT_LE(Top(rect), Top(safe) + Tolerance) << path;
        for (const auto& child : node.Children()) ExpectInsideSafeArea(*child);
    }

    static constexpr float Tolerance = 0.5f;  // canvas units
    // How far above the bottom margin a screen's bottom group may stand: the reference layouts
    // keep theirs within this.
    static constexpr float MaxGapAtTheBottom = 200;
    // The table's felt on the reference canvas, from the top bar's bottom (1266) to the main
    // circle's top (473).
    static constexpr float ReferenceFelt = 793;
};

TEST_P(ScreenShapes, EveryScreenKeepsItsBarAtTheTopItsControlsAtTheBottomAndFillsTheScreen) {
    const std::vector<ScreenLayout> screens{
        {"MenuScene",
         {"Canvas/MenuPanel/Logo", "Canvas/MenuPanel/Carousel/QuickPlay", "Canvas/MenuPanel/PageDots"},
         "Canvas/MenuPanel/WatchAds"},
        {"LevelScene", {"Canvas/Hint", "Canvas/Map/Page0"}, "Canvas/PageCounter"},
        {"SettingScene", {"Canvas/Panel"}, nullptr},
        {"StatisticScene", {"Canvas/Layout"}, nullptr},
        {"MainGameScene",
         {"Canvas/Table/PositionLayer/PositionDealer", "Canvas/Table/PositionLayer/PositionSlot1Normal",
          "Canvas/ChipLayer/BetCircles"},
         "Canvas/Bottom/ChipPanel"},
    };
    for (const ScreenLayout& screen : screens) {
        SCOPED_TRACE(screen.scene);
        Open(screen.scene);
        const Rect canvas = Node::CanvasRect(), safe = Canvas::SafeArea();
        // No black bars: the canvas covers the screen, and the background the canvas.
        const Rect viewport = Canvas::PixelViewport();
        EXPECT_NEAR(viewport.x, 0, 1);
        EXPECT_NEAR(viewport.width, GetParam().width, 1);
        const Rect background = RectOf("Canvas/Background");
        EXPECT_NEAR(background.width, canvas.width, Tolerance);
        EXPECT_NEAR(background.height, canvas.height, Tolerance);

        const Rect bar = RectOf("Canvas/TopBar");
        EXPECT_NEAR(Top(bar), Top(safe), Tolerance) << "the bar touches the top margin";
        EXPECT_NEAR(bar.width, canvas.width, Tolerance) << "over the whole width";
        ExpectInsideSafeArea(*Find("Canvas/TopBar"));

        // Top to bottom in the order listed, each below the one before, none floating far
        // above the bottom of the screen.
        float above = bar.y;
        for (const char* path : screen.between) {
            const Rect rect = RectOf(path);
            EXPECT_LE(Top(rect), above + Tolerance) << path << " below what stands above it";
            ExpectInsideSafeArea(*Find(path));
            above = rect.y + rect.height / 2;
        }
        if (!screen.bottom) continue;
        const Rect bottom = RectOf(screen.bottom);
        EXPECT_GE(bottom.y, safe.y - Tolerance) << "above the bottom margin";
        EXPECT_LE(bottom.y, safe.y + MaxGapAtTheBottom) << "not floating above the bottom";
        ExpectInsideSafeArea(*Find(screen.bottom));
    }
}

TEST_P(ScreenShapes, TheTableKeepsTheTrayOverTheWidthAndDealBesideTheCircles) {
    Open("MainGameScene");
    const Rect canvas = Node::CanvasRect(), safe = Canvas::SafeArea();
    const Rect tray = RectOf("Canvas/Bottom/ChipPanel");
    EXPECT_NEAR(tray.x, 0, Tolerance);
    EXPECT_NEAR(tray.width, canvas.width, Tolerance);
    const Rect circles = RectOf("Canvas/ChipLayer/BetCircles/NormalCircleBet");
    const Rect deal = RectOf("Canvas/DealButton");
    EXPECT_GE(circles.y, Top(tray) - Tolerance) << "the circles stand on the tray";
    EXPECT_GT(deal.x, circles.x + circles.width - Tolerance) << "DEAL right of the main circle";
    EXPECT_LT(deal.y, Top(circles)) << "and level with it";
    EXPECT_GT(Top(deal), circles.y);
    // The HUD's other pieces hang under the top bar, inside the safe area.
    const Rect bar = RectOf("Canvas/TopBar");
    for (const char* path : {"Canvas/PanelScore", "Canvas/TopBar/PanelCoin", "Canvas/TopBar/LeaveButton"}) {
        EXPECT_LE(Top(RectOf(path)), Top(bar) + Tolerance) << path;
        ExpectInsideSafeArea(*Find(path));
    }
    // The felt between the bar and the circles takes all the height the screen adds.
    EXPECT_NEAR(bar.y - Top(circles), ReferenceFelt + safe.height - Canvas::ReferenceHeight, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         testing::Values(Shape{"Phone720x1280", 720, 1280},
                                         Shape{"Phone1080x1920", 1080, 1920},
                                         Shape{"Tall1080x2340", 1080, 2340},
                                         Shape{"Tall1440x3200", 1440, 3200},
                                         Shape{"Tablet1536x2048", 1536, 2048}),
                         [](const auto& shape) { return shape.param.name; });

}  // namespace
}  // namespace MenuTest
