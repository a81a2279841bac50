/*
 * Drives the table list inside the menu scene with taps and drags, and checks which tables a given
 * balance opens. Tests start from OpenWith and then look at the caption, the play button and the
 * centred entry, which have to agree on whether the table is locked. Balances are derived from the
 * minimums in the TableSetting rows, so they follow the asset, while the stakes texts are pinned
 * to literal amounts. Row and IndexIcon count from 0 but the entry nodes from 1, so Row(1) belongs
 * to Table2.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/menu/MenuUIController.h"
#include "menus/tablelist/TableListView.h"
#include "menus/tablelist/TableUIButton.h"
#include "profile/GameDataManager.h"
#include "profile/TableSetting.h"
#include "screenkit/TextDialog.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

constexpr const char* List = "Canvas/TablePanel/Carousel";
constexpr const char* ListCaption = "Canvas/TablePanel/Caption";
constexpr const char* PlayButton = "Canvas/TablePanel/BottomUI/PlayButton";
constexpr const char* Centred = "Canvas/TablePanel/Carousel/Table2";  // the list opens on the second table

class TableList : public MenuFixture {
protected:
    // Opens the table list with this balance.
    void OpenWith(std::int64_t coin) {
        OpenMenu();
        // The balance is set before the switch to the list because the lock is worked out from the
        // balance held when an entry comes to the centre; set afterwards, it would not show until
        // a swipe.
        GameDataManager::Instance().Player().Coin = coin;
        Engine::SceneManager::FindObjectOfType<MenuUIController>()->SwitchToTable();
        Advance(0.8);
    }
    const TableSettingData& Row(int index) const {
        // at() throws for an index outside the rows, so an asset with fewer tables fails the test
        // instead of reading past the end.
        return TableSetting::LoadAsset()->TableSettingDatas.at(index);
    }
};

TEST_F(TableList, TheRulesButtonShowsTheHouseRulesAndWhatALimitMeans) {
    OpenWith(5000);
    app->TapNode("Canvas/TablePanel/Header/RulesButton");
    auto* dialog = Get<TextDialog>("Canvas/TextDialog");
    ASSERT_TRUE(Shows("Canvas/TextDialog"));
    EXPECT_EQ(dialog->Title(), "House rules");
    const std::vector<std::string> rules = dialog->Paragraphs();
    ASSERT_FALSE(rules.empty());
    EXPECT_TRUE(rules.front().starts_with("Blackjack")) << rules.front();
    // No table is chosen yet: the words on each entry are explained, not one table's amounts.
    EXPECT_NE(rules.back().find("buy-in (its Min)"), std::string::npos) << rules.back();
    EXPECT_NE(rules.back().find("max bet (its Max)"), std::string::npos) << rules.back();
}

TEST_F(TableList, OneEntryPerTableWithItsStakes) {
    OpenWith(5000);
    const auto& rows = TableSetting::LoadAsset()->TableSettingDatas;
    ASSERT_EQ(Get<TableListView>(List)->Entries().size(), rows.size());
    EXPECT_EQ(Text("Canvas/TablePanel/Carousel/Table1/Stakes"), "Buy-in: \t100\nMax bet: \t5.000");
    EXPECT_EQ(Text("Canvas/TablePanel/Carousel/Table7/Stakes"),
              "Buy-in: \t5.000.000\nMax bet: \t100.000.000");
    // Counted from 0, so 1 is the second table, the one the list opens on.
    EXPECT_EQ(Get<TableListView>(List)->IndexIcon(), 1);
}

// The two amounts of an entry start at the same place, whatever the widths of their captions.
TEST_F(TableList, EachEntrysAmountsLineUp) {
    OpenWith(5000);
    // Runs from 1 up to and including size(), as the node names do: Table1 is the first row.
    for (std::size_t table = 1; table <= TableSetting::LoadAsset()->TableSettingDatas.size(); ++table) {
        SCOPED_TRACE(table);
        const auto lines =
            Get<Engine::Label>("Canvas/TablePanel/Carousel/Table" + std::to_string(table) + "/Stakes")
                ->Layout();
        // These three stop the test on a mismatch, because the lines below index into the vectors;
        // a wrapped line or a missing tab would change the counts.
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_EQ(lines[0].runs.size(), 2u);
        ASSERT_EQ(lines[1].runs.size(), 2u);
        // Run 0 is the caption and run 1 the amount, so equal x values mean that the amounts form
        // a column.
        EXPECT_FLOAT_EQ(lines[0].runs[1].x, lines[1].runs[1].x);
        EXPECT_LE(
            lines[1].width,
            Find("Canvas/TablePanel/Carousel/Table" + std::to_string(table) + "/Stakes")->LocalRect().width);
    }
    Snapshot("table-list");
}

TEST_F(TableList, LocksOneChipBelowTheMinimumAndOpensAtIt) {
    struct Case {
        std::int64_t belowMin;  // balance relative to the centred table's minimum
        const char* caption;
        bool open;
    };
    // One chip apart on purpose: Min - 1 must be locked and Min itself open, which fixes the rule
    // as balance >= Min.
    for (const Case c :
         {Case{-1, "You don't have enough chips to play", false}, Case{0, "Choose best bet for you", true}}) {
        SCOPED_TRACE(c.belowMin);
        // Each case needs a fresh start, since the open one ends in the game scene.
        Restart();
        OpenWith(Row(1).Min + c.belowMin);
        EXPECT_EQ(Text(ListCaption), c.caption);
        EXPECT_EQ(Get<Engine::Button>(PlayButton)->IsInteractable(), c.open);
        EXPECT_EQ(Get<TableUIButton>(Centred)->AllowTouch, c.open);

        app->TapNode(Centred);
        // Looks part way through the change of scene: 0.4 s after a tap that leaves, the screen is
        // covered, and the further 0.6 s below let the game scene arrive.
        Advance(0.4);
        EXPECT_EQ(Covered(), c.open) << "a tap on the entry leaves only for an open table";
        if (!c.open) {
            // The disabled play button is tapped as well, so neither way in may leave the menu for
            // a locked table.
            app->TapNode(PlayButton);
            Advance(0.7);
            EXPECT_EQ(SceneName(), "MenuScene");
            EXPECT_FALSE(Covered());
            continue;
        }
        Advance(0.6);
        EXPECT_EQ(SceneName(), "MainGameScene");
        EXPECT_EQ(GameDataManager::Instance().CurrentTable(), Row(1));
    }
}

TEST_F(TableList, ThePlayButtonSitsAtTheCentredTable) {
    // Exactly the first table's minimum, so that table is open once it is centred.
    OpenWith(Row(0).Min);
    // Swipe right once: the first table comes to the centre and its lock is worked out afresh.
    app->Drag(CentreOf(Centred), {CentreOf(Centred).x + 400, CentreOf(Centred).y});
    Advance(0.6);
    EXPECT_EQ(Get<TableListView>(List)->IndexIcon(), 0);
    EXPECT_EQ(Text(ListCaption), "Choose best bet for you");
    app->TapNode(PlayButton);
    Advance(0.6);
    EXPECT_EQ(SceneName(), "MainGameScene");
    EXPECT_EQ(GameDataManager::Instance().CurrentTable(), Row(0));
}

TEST_F(TableList, ABalanceRaisedWhileShownUnlocksOnlyAfterASwipeAwayAndBack) {
    OpenWith(Row(1).Min - 1);
    // Brings the balance to exactly Row(1).Min. That is enough for the table, yet the caption
    // stays, because a change of balance alone does not work the lock out again.
    GameDataManager::Instance().AddCoin(1);
    EXPECT_EQ(Text(ListCaption), "You don't have enough chips to play");
    // Taken once, before any drag: after the first swipe Table2 is no longer in the middle, and
    // the way back has to start from the same point.
    const Engine::Vector2 centre = CentreOf(Centred);
    app->Drag(centre, {centre.x - 400, centre.y});
    Advance(0.6);
    app->Drag(centre, {centre.x + 400, centre.y});
    Advance(0.6);
    EXPECT_EQ(Get<TableListView>(List)->IndexIcon(), 1);
    EXPECT_EQ(Text(ListCaption), "Choose best bet for you");
    EXPECT_TRUE(Get<Engine::Button>(PlayButton)->IsInteractable());
}

}  // namespace
}  // namespace MenuTest
