/*
 * Drives the level map through real swipes, taps and the back key, then checks what the player
 * would see: the page counter, the cells' pictures and numbers, and where the panels stand. A test
 * writes the setting asset if it needs other numbers, opens the map with OpenAt, and moves between
 * pages with SwipeBy, which also waits for the turn to end. The helpers look up the live scene on
 * each call, because a few panels are reused for many pages and their contents change with a
 * swipe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/level/LevelCell.h"
#include "menus/level/LevelLayer.h"
#include "menus/level/PanelLevel.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "profile/TableSetting.h"
#include "screenkit/PathResource.h"
#include "screenkit/ResourceManager.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

constexpr const char* Map = "Canvas/Map";
constexpr const char* Counter = "Canvas/PageCounter/Text";

class LevelScene : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // With 20 levels to a page, 45 levels fill two pages and leave 5 on the third, so one
        // setting covers full pages and a partly filled one. A test that needs other values writes
        // the asset again before OpenAt.
        WriteSetting("DefaultSetting",
                     R"({"PlayerCoin": 5000, "TotalLevel": 45, "NumberNeedWin": 3, "NumberDeck": 6})");
    }
    // Opens the map with the player at this level (index from 0).
    void OpenAt(int currentLevel) {
        // The load comes before the level is set, and both come before the scene opens, so the map
        // is built from this level.
        GameDataManager::Instance().Load();
        GameDataManager::Instance().Player().CurrentLevel = currentLevel;
        Open("LevelScene");
    }
    LevelLayer& Layer() const { return *Get<LevelLayer>(Map); }
    // The panel in the middle of the screen.
    const PanelLevel& Shown() const {
        // Panels are matched by page index, not by their place in the list, because a panel takes
        // on another page as the player moves on.
        for (const PanelLevel* panel : Layer().Panels())
            if (panel->Index() == Layer().CurrentPage()) return *panel;
        throw std::runtime_error("no panel shows the current page");
    }
    // The cells in use on the current page; a page with fewer than 20 levels keeps its spare cells
    // inactive. Ask again after a swipe, since the same cells may then stand for other levels.
    std::vector<const LevelCell*> ShownCells() const {
        std::vector<const LevelCell*> cells;
        for (const LevelCell* cell : Shown().Cells())
            if (cell->GetNode()->ActiveInHierarchy()) cells.push_back(cell);
        return cells;
    }
    // An inactive number node counts as no number, whatever text its label still holds.
    static std::string Number(const LevelCell& cell) {
        const Engine::Node* number = cell.GetNode()->Find("Number");
        return number->ActiveSelf() ? number->GetComponent<Engine::Label>()->GetText() : "";
    }
    // Compares sprite pointers, so it relies on ResourceManager handing out the same sprite for
    // the same path.
    static bool Pictured(const LevelCell& cell, const char* path) {
        return cell.GetNode()->GetComponent<Engine::Image>()->GetSprite() == ResourceManager::GetSprite(path);
    }
    static bool Starred(const LevelCell& cell) { return cell.GetNode()->Find("Star")->ActiveSelf(); }
    // A horizontal swipe over the map: the drag begins 20 pixels in, then goes `pixels` more.
    void SwipeBy(float pixels) {
        const Engine::Vector2 start = CentreOf(Map);
        const float direction = pixels < 0 ? -1.0f : 1.0f;
        // The first step only starts the drag, and the second is the distance under test:
        // SwipeBy(-51) moves the finger 20 and then 51 pixels to the left, 71 in all.
        Swipe(start, {direction * 20, pixels});
        Advance(0.5);
    }
};

TEST_F(LevelScene, FortyFiveLevelsMakeThreePagesAndTheLastHoldsFive) {
    OpenAt(0);
    EXPECT_EQ(Layer().NumberPage(), 3);
    EXPECT_EQ(Text(Counter), "1 / 3");
    EXPECT_EQ(ShownCells().size(), 20u);
    SwipeBy(-80);
    EXPECT_EQ(Text(Counter), "2 / 3");
    SwipeBy(-80);
    EXPECT_EQ(Text(Counter), "3 / 3");
    const auto cells = ShownCells();
    ASSERT_EQ(cells.size(), 5u);
    // The third page starts at 2 * 20 = 40 and its five cells run to 44, the last of the 45 levels
    // counted from 0.
    EXPECT_EQ(cells.front()->LevelIndex(), 40);
    EXPECT_EQ(cells.back()->LevelIndex(), 44);
    // Locked levels show no number.
    EXPECT_EQ(Number(*cells.front()), "");
    // Pages outside the range, -1 and 3 here, hold no levels instead of failing, so a caller may
    // ask about a neighbour that doesn't exist.
    EXPECT_EQ((std::vector<int>{Layer().GetNumberLevelByPage(-1), Layer().GetNumberLevelByPage(0),
                                Layer().GetNumberLevelByPage(2), Layer().GetNumberLevelByPage(3)}),
              (std::vector<int>{0, 20, 5, 0}));
    // Past the last page a swipe springs back.
    SwipeBy(-200);
    EXPECT_EQ(Text(Counter), "3 / 3");
    EXPECT_NEAR(Shown().GetNode()->localPosition.x, 0, 0.01f);
}

TEST_F(LevelScene, OpensOnThePageOfTheCurrentLevelWithItsCellStates) {
    // Level index 20 is the first of the second page (20 / 20 = 1, shown as page 2), so one page
    // shows the current level followed by locked ones and the page before it shows only passed
    // ones.
    OpenAt(20);
    EXPECT_EQ(Text(Counter), "2 / 3");
    const auto page2 = ShownCells();
    ASSERT_EQ(page2.size(), 20u);
    EXPECT_TRUE(Pictured(*page2[0], Constant::PathResource::CellCurrent));
    // Indices count from 0 and the numbers on the cells from 1, so level 20 reads "21".
    EXPECT_EQ(Number(*page2[0]), "21");
    EXPECT_FALSE(Starred(*page2[0]));
    for (std::size_t i = 1; i < page2.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(page2[i]->IsLock());
        EXPECT_TRUE(Pictured(*page2[i], Constant::PathResource::CellLock));
        EXPECT_EQ(Number(*page2[i]), "");
    }
    SwipeBy(+80);
    EXPECT_EQ(Text(Counter), "1 / 3");
    const auto page1 = ShownCells();
    ASSERT_EQ(page1.size(), 20u);
    for (std::size_t i = 0; i < page1.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Pictured(*page1[i], Constant::PathResource::CellPass));
        EXPECT_TRUE(Starred(*page1[i]));  // every level below 20 is passed
        EXPECT_EQ(Number(*page1[i]), std::to_string(i + 1));
    }
}

// Pins the turning distance from both sides: 50 pixels are still too few, 51 are enough. The
// distance counts from where the drag begins, without the 20 pixels that start it.
TEST_F(LevelScene, ASwipeOfFiftyPixelsSpringsBackAndOneOfFiftyOneTurns) {
    struct Case {
        float pixels;
        const char* counter;
    };
    for (const Case c : {Case{-50, "1 / 3"}, Case{-51, "2 / 3"}}) {
        SCOPED_TRACE(c.pixels);
        // A fresh run for each case, so the second swipe doesn't start from what the first one
        // left.
        Restart();
        OpenAt(0);
        SwipeBy(c.pixels);
        EXPECT_EQ(Text(Counter), c.counter);
        // Neighbours must settle too, not just the middle panel: with page 1 current, a panel for
        // page 0 rests one PageDistance to the left and one for page 2 the same distance to the
        // right.
        for (const PanelLevel* panel : Layer().Panels())
            EXPECT_NEAR(panel->GetNode()->localPosition.x,
                        Layer().PageDistance() * static_cast<float>(panel->Index() - Layer().CurrentPage()),
                        0.01f);
    }
}

TEST_F(LevelScene, TheRulesSayHowManyHandsALevelTakesAndThatAPushIsALostHand) {
    // Replaces the asset from SetUp before OpenAt loads it. With 5 instead of 3, a text with a
    // fixed number would fail, and both numbers in the sentence have to follow the setting.
    WriteSetting("DefaultSetting",
                 R"({"PlayerCoin": 5000, "TotalLevel": 45, "NumberNeedWin": 5, "NumberDeck": 6})");
    OpenAt(0);
    EXPECT_EQ(Text("Canvas/Rules"),
              "Win 5 hands before you lose 5 to pass a level. A push counts as a lost hand.");
}

// 100 levels make five pages for three panels, so panels must be moved and refilled on the way.
// Going back as well catches a panel that is reused correctly in one direction only.
TEST_F(LevelScene, ThreePanelsServeEveryPageThereAndBack) {
    WriteSetting("DefaultSetting",
                 R"({"PlayerCoin": 5000, "TotalLevel": 100, "NumberNeedWin": 3, "NumberDeck": 6})");
    OpenAt(0);
    ASSERT_EQ(Layer().Panels().size(), 3u);
    const auto check = [this](int page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Text(Counter), std::to_string(page + 1) + " / 5");
        const auto cells = ShownCells();
        // An ASSERT inside the lambda leaves only this check; the loops below still go on to the
        // next page.
        ASSERT_EQ(cells.size(), 20u);
        EXPECT_EQ(cells.front()->LevelIndex(), page * 20);
        EXPECT_NEAR(Shown().GetNode()->localPosition.x, 0, 0.01f);
        for (const PanelLevel* panel : Layer().Panels())
            EXPECT_NEAR(panel->GetNode()->localPosition.x,
                        Layer().PageDistance() * static_cast<float>(panel->Index() - page), 0.01f);
    };
    check(0);
    for (int page = 1; page < 5; ++page) {
        SwipeBy(-80);
        check(page);
    }
    for (int page = 3; page >= 0; --page) {
        SwipeBy(+80);
        check(page);
    }
}

TEST_F(LevelScene, ADragDuringAPageTurnIsIgnored) {
    OpenAt(0);
    const Engine::Vector2 start = CentreOf(Map);
    // Uses Swipe directly because SwipeBy waits half a second, and the turn would be over before
    // the second drag.
    Swipe(start, {-20, -100});
    Frames(3);
    // Makes sure the second drag really falls within the turn; otherwise it would be an ordinary
    // swipe and lead to "3 / 3".
    ASSERT_TRUE(Layer().IsTurning());
    Swipe(start, {-20, -100});
    Advance(0.8);
    EXPECT_EQ(Text(Counter), "2 / 3");
    EXPECT_NEAR(Shown().GetNode()->localPosition.x, 0, 0.01f);
}

TEST_F(LevelScene, PagesAreOneScreenWidthApartOnEveryPortraitPhone) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(height);
        UseScreen(width, height);
        OpenAt(0);
        // The distance is in canvas units, so the taller window of the same width must give the
        // same value.
        EXPECT_FLOAT_EQ(Layer().PageDistance(), 768);
    }
}

// The rules sit under the page counter, which keeps above the banner's margin on tall phones:
// they must go up with it, not stay where the counter now stands.
TEST_F(LevelScene, TheRulesSitUnderThePageCounterOnEveryPortraitPhone) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(height);
        UseScreen(width, height);
        OpenAt(0);
        const float map = CentreOf(Map).y;
        const float counter = CentreOf("Canvas/PageCounter").y;
        const float rules = CentreOf("Canvas/Rules").y;
        // Two boxes don't overlap when their centres are at least half their summed heights apart:
        // heights of 40 and 60 units need 50. Sizes are in canvas units and CentreOf gives pixels,
        // hence the factor below; at 2 pixels per unit that is 100 pixels, less one for rounding.
        const float halfHeights = (Find("Canvas/PageCounter")->size.y + Find("Canvas/Rules")->size.y) / 2;
        // Distances from the map are compared without sign, so the check holds whichever way the
        // screen's y axis runs.
        EXPECT_GT(std::abs(rules - map), std::abs(counter - map));
        EXPECT_GE(std::abs(rules - counter), halfHeights * PixelsPerUnit() - 1);
    }
}

TEST_F(LevelScene, AnOpenCellEntersItsLevelAtTheQuickPlayTable) {
    OpenAt(3);
    // A locked cell does nothing.
    app->TapNode("Canvas/Map/Page0/Cell10");
    // As long as the wait after the tap on the passed cell, so a locked cell that did start a
    // level would have left the map by now.
    Advance(0.7);
    EXPECT_EQ(SceneName(), "LevelScene");
    EXPECT_FALSE(LevelManager::Default().IsLevelMode());
    // A passed one starts that level.
    app->TapNode("Canvas/Map/Page0/Cell1");
    Advance(0.7);
    EXPECT_EQ(SceneName(), "MainGameScene");
    EXPECT_TRUE(LevelManager::Default().IsLevelMode());
    // An index again: Cell1 is the second level, the one numbered "2".
    EXPECT_EQ(LevelManager::Default().CurrentLevel(), 1);
    EXPECT_EQ(LevelManager::Default().CountWin(), 0);
    EXPECT_EQ(GameDataManager::Instance().CurrentTable(),
              GameDataManager::Instance().GetTableSetting().QuickPlayTable);
}

TEST_F(LevelScene, TheBackKeyAndTheBackButtonReturnToTheMenuThroughTheFade) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key);
        OpenAt(0);
        if (key)
            Engine::FrameLoop::SendBackKey();
        else
            app->TapNode("Canvas/TopBar/BackButton");
        // Two frames in, the cover is up but the map is still the loaded scene; the switch comes
        // only once the fade has hidden it.
        Frames(2);
        EXPECT_TRUE(Covered());
        EXPECT_EQ(SceneName(), "LevelScene");
        Advance(0.6);
        EXPECT_EQ(SceneName(), "MenuScene");
    }
}

}  // namespace
}  // namespace MenuTest
