/*
 * Checks the statistics screen at two levels: the static ConvertTime on its own, and the whole
 * scene opened through the menu fixture. Each scene test loads the GameDataManager singleton
 * before it opens the scene, and one fills in its StatisticData in between, so the numbers are in
 * place when the labels are written. Labels are read by the paths in Values. The last test goes
 * through storage instead: it adds rounds with a RoundHistory on the current data folder and
 * expects the dialog to show them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "menus/statistic/StatisticUIController.h"
#include "profile/GameDataManager.h"
#include "profile/RoundHistory.h"
#include "screenkit/TextDialog.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

struct TimeCase {
    std::int64_t seconds;
    const char* text;
};

class ConvertTime : public testing::TestWithParam<TimeCase> {};

TEST_P(ConvertTime, ShowsEveryUnitFromTheLargestNonZeroOneWithATrailingSpace) {
    EXPECT_EQ(StatisticUIController::ConvertTime(GetParam().seconds), GetParam().text);
}

// The cases sit on both sides of each unit's boundary: 59 and 60, 3599 and 3600, 86399 and 86400.
// 90061 is 86400 + 3600 + 60 + 1, so every unit reads 1, and 400 days show that days are not
// carried into a larger unit.
INSTANTIATE_TEST_SUITE_P(Durations, ConvertTime,
                         testing::Values(TimeCase{1, "1s "}, TimeCase{59, "59s "}, TimeCase{60, "1m 0s "},
                                         TimeCase{3599, "59m 59s "}, TimeCase{3600, "1h 0m 0s "},
                                         TimeCase{86399, "23h 59m 59s "}, TimeCase{86400, "1d 0h 0m 0s "},
                                         TimeCase{90061, "1d 1h 1m 1s "},
                                         TimeCase{1000000, "11d 13h 46m 40s "},
                                         TimeCase{86400LL * 400, "400d 0h 0m 0s "}));

// The order matters: the counters test matches expected[i] with Values[i], so a path added or
// moved here needs the same change there, along with its loop bound of 8.
constexpr const char* Values[] = {"Canvas/Layout/TimePlay/Value",   "Canvas/Layout/Wins/Value",
                                  "Canvas/Layout/Losses/Value",     "Canvas/Layout/Pushes/Value",
                                  "Canvas/Layout/Blackjacks/Value", "Canvas/Layout/Busts/Value",
                                  "Canvas/Layout/HighestBet/Value", "Canvas/Layout/HighestGain/Value"};

class StatisticScene : public MenuFixture {};

TEST_F(StatisticScene, ANewPlayerSeesADashEverywhere) {
    GameDataManager::Instance().Load();
    Open("StatisticScene");
    for (const char* value : Values) EXPECT_EQ(Text(value), "-") << value;
}

TEST_F(StatisticScene, CountersArePlainDigitsAndAmountsAreGrouped) {
    GameDataManager::Instance().Load();
    // Bound by reference, so the assignments change the manager's own data rather than a copy.
    StatisticData& s = GameDataManager::Instance().Statistic();
    s.TotalTime = 60;
    s.TotalWin = 1234;
    s.TotalLose = 7;
    // A zero still shows as a dash when the other counters are set.
    s.TotalPush = 0;
    s.NumberBlackJack = 2;
    s.NumberBusts = 1;
    s.HighestBet = 1234;
    s.HighestGain = 1000000;
    Open("StatisticScene");
    // 1234 is given to a counter and to an amount to show the difference: the wins stay "1234",
    // the highest bet becomes "1.234".
    const char* expected[] = {"1m 0s ", "1234", "7", "-", "2", "1", "1.234", "1.000.000"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Text(Values[i]), expected[i]) << Values[i];
}

TEST_F(StatisticScene, BackReturnsToTheMenuAndTheLeaderboardButtonLogs) {
    GameDataManager::Instance().Load();
    Open("StatisticScene");
    app->TapNode("Canvas/TopBar/LeaderboardButton");
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "OnLeaderboardClick"));
    EXPECT_EQ(SceneName(), "StatisticScene");
    app->TapNode("Canvas/TopBar/BackButton");
    Advance(0.6);
    EXPECT_EQ(SceneName(), "MenuScene");
}

TEST_F(StatisticScene, LastHandsShowsTheRoundsOfTheHistoryFileNewestFirst) {
    GameDataManager::Instance().Load();
    Open("StatisticScene");
    app->TapNode("Canvas/HistoryButton");
    auto* dialog = Get<TextDialog>("Canvas/TextDialog");
    EXPECT_EQ(dialog->Title(), "Last hands");
    EXPECT_EQ(dialog->Paragraphs(), std::vector<std::string>{"No rounds played yet."});
    app->TapNode("Canvas/TextDialog/Panel/CloseButton");
    Advance(0.5);

    // The rounds are added while the scene is already open, so the second tap has to pick up the
    // current history, not what was there at the first one.
    RoundHistory history(Engine::DataFolder::Current());
    history.Add({1, "Quick play", {"10h 7d"}, "Kc 9s", {"Stand"}, 100, 0});
    history.Add({2, "Table 5.000", {"8h", "8d 3c"}, "6s Qd Kc", {"Split", "Stand", "Double"}, 300, 600});
    app->TapNode("Canvas/HistoryButton");
    const std::vector<std::string> shown = dialog->Paragraphs();
    ASSERT_EQ(shown.size(), 2u);
    // Net is returned minus staked: 600 - 300 gives +300, and 0 - 100 gives -100 for the older
    // round. Matching a part of the paragraph leaves open what else it holds.
    EXPECT_NE(shown[0].find("Table 5.000\nYou: 8h | 8d 3c   Dealer: 6s Qd Kc\nSplit, Stand, Double\n"
                            "Staked 300, returned 600, net +300"),
              std::string::npos)
        << shown[0];
    EXPECT_NE(shown[1].find("Staked 100, returned 0, net -100"), std::string::npos) << shown[1];
}

}  // namespace
}  // namespace MenuTest
