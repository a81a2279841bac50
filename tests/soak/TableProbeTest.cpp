#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/soak/ChipLedger.h"
#include "app/soak/TableProbe.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "profile/GameDataManager.h"
#include "tests/table/TableSceneFixture.h"

namespace Soak {
namespace {

using Rank = CardData::Rank;

// The probe on the real table scene: a new player with 1000 chips at the quick-play table.
class TableProbeTest : public TableTest::TableSceneFixture {
protected:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Start();
    }
    void Start() {
        Open();
        probe.emplace(ledger);
        ASSERT_EQ(probe->AfterFrame(), std::nullopt);
        ASSERT_TRUE(probe->AtTable());
    }
    void TearDown() override {
        probe.reset();
        TableSceneFixture::TearDown();
    }
    // Taps a node, lets what it started play back, and checks the table with the probe.
    void TapAndCheck(const std::string& path) {
        Tap(path);
        EXPECT_EQ(probe->AfterFrame(), std::nullopt) << "after tapping " << path;
    }

    ChipLedger ledger{{500, 1000}};
    std::optional<TableProbe> probe;
};

struct RoundCase {
    const char* name;
    std::vector<Rank> stacked;  // dealer up, player, dealer down, player, then cards asked for
    std::vector<std::string> taps;
    std::int64_t decidedBalance;  // right after the round, before the bet is repeated
};

class TableProbeRounds : public TableProbeTest, public testing::WithParamInterface<RoundCase> {};

TEST_P(TableProbeRounds, EveryWagerAndReturnIsAccountedFor) {
    const RoundCase& round = GetParam();
    TapChip(100);
    EXPECT_EQ(probe->AfterFrame(), std::nullopt);
    Deal(round.stacked);
    Settle();
    EXPECT_TRUE(probe->RoundRunning() || probe->TakeSettledRound());
    for (const std::string& tap : round.taps) TapAndCheck(tap);
    Settle();
    Advance(3);  // the end of the round plays back and the bet is repeated
    EXPECT_EQ(probe->AfterFrame(), std::nullopt);
    EXPECT_FALSE(probe->RoundRunning());
    EXPECT_EQ(ledger.Rounds(), 1);
    EXPECT_EQ(probe->DecidedBalance(), round.decidedBalance);
    EXPECT_EQ(ledger.Owned(), round.decidedBalance);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, TableProbeRounds,
    testing::Values(
        // 6 and 5 doubled to 21 against the dealer's 17: 200 staked, 400 back.
        RoundCase{"DoubledWin",
                  {Rank::K, Rank::N_6, Rank::N_7, Rank::N_5, Rank::Q},
                  {"Canvas/Bottom/ActionGroup/DoubleButton"},
                  1200},
        // Insurance of 50 against the dealer's blackjack pays 100; the hand of 19 loses its 100.
        RoundCase{"InsuranceAgainstBlackjack",
                  {Rank::A, Rank::K, Rank::K, Rank::N_9},
                  {TableTest::Path::InsuranceYes, "Canvas/Bottom/ActionGroup/StandButton"},
                  950},
        // 10 and 7 stand against 10 and 8: the 100 is lost.
        RoundCase{"Lost",
                  {Rank::K, Rank::K, Rank::N_8, Rank::N_7},
                  {"Canvas/Bottom/ActionGroup/StandButton"},
                  900}),
    [](const testing::TestParamInfo<RoundCase>& param) { return std::string(param.param.name); });

TEST_F(TableProbeTest, ChipsTakenBesideTheRulesAreFound) {
    TapChip(100);
    EXPECT_EQ(probe->AfterFrame(), std::nullopt);
    GameDataManager::Instance().AddCoin(-30);
    const auto fault = probe->AfterFrame();
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, "30 chips vanished between rounds (balance 870, stakes 100)");
}

TEST_F(TableProbeTest, MoveOnASettledRoundIsFound) {
    TapChip(100);
    ASSERT_EQ(probe->AfterFrame(), std::nullopt);  // the soak looks after every frame
    Deal({Rank::K, Rank::K, Rank::N_8, Rank::N_7});
    Settle();
    TapAndCheck("Canvas/Bottom/ActionGroup/StandButton");
    Advance(3);
    ASSERT_EQ(probe->AfterFrame(), std::nullopt);
    Table().Controller().Hit(false);  // what a button left usable after the round would do
    const auto fault = probe->AfterFrame();
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("the table let the round controller act between rounds"), std::string::npos)
        << *fault;
}

// A daily reward of 500 on the first day and 1000 on the next; the first is taken on arrival.
struct RewardEnding {
    const char* name;
    double fadeIn;  // seconds the reward's dialog gets before the round ends
    bool leave;     // the table goes away instead of the round being played out: its 17 is stood
    std::int64_t owned;
};

class TableProbeDailyReward : public TableProbeTest, public testing::WithParamInterface<RewardEnding> {
protected:
    void SetUp() override {
        TableSceneFixture::SetUp();
        WriteSetting("DailyRewardSetting", R"({"Rewards": [500, 1000]})");
        Start();
        app->TapNode("Canvas/Dialogs/DailyRewardDialog/Panel/OkButton");
        ASSERT_EQ(Watch(0.5), std::nullopt);
        ASSERT_EQ(Coin(), 1500);
    }
    // Plays frame by frame, the probe looking after each one as the soak's does.
    std::optional<std::string> Watch(double seconds) {
        std::optional<std::string> first;
        for (double played = 0; played < seconds; played += Engine::HeadlessApp::FrameSeconds) {
            Frames();
            if (auto fault = probe->AfterFrame(); fault && !first) first = fault;
        }
        return first;
    }
};

// The next day's reward falls due when the game comes back to the table in the middle of a
// round: OK pays it whatever the round does; leaving without OK leaves it due for later.
TEST_P(TableProbeDailyReward, ARewardCreditedMidRoundIsNoFaultOfTheRound) {
    const RewardEnding& ending = GetParam();
    TapChip(100);
    ASSERT_EQ(probe->AfterFrame(), std::nullopt);
    Deal({Rank::K, Rank::K, Rank::N_8, Rank::N_7});
    Settle();
    ASSERT_TRUE(probe->RoundRunning());
    now += std::chrono::hours(25);
    Engine::FrameLoop::SendApplicationFocus(true);
    EXPECT_EQ(Watch(ending.fadeIn), std::nullopt);
    ASSERT_TRUE(Shows("Canvas/Dialogs/DailyRewardDialog"));
    if (ending.leave) {
        Engine::SceneManager::LoadScene("MenuScene");
    } else {
        app->TapNode("Canvas/Dialogs/DailyRewardDialog/Panel/OkButton");
        EXPECT_EQ(Watch(0.5), std::nullopt);
        app->TapNode("Canvas/Bottom/ActionGroup/StandButton");
    }
    EXPECT_EQ(Watch(3), std::nullopt);
    EXPECT_FALSE(probe->RoundRunning());
    EXPECT_EQ(ledger.Owned(), ending.owned);
}

INSTANTIATE_TEST_SUITE_P(Endings, TableProbeDailyReward,
                         testing::Values(RewardEnding{"PlayedOut", 0.5, false, 1500 - 100 + 1000},
                                         RewardEnding{"LeftBeforeOk", 0.5, true, 1500 - 100},
                                         RewardEnding{"LeftDuringTheFadeIn", 0.05, true, 1500 - 100}),
                         [](const testing::TestParamInfo<RewardEnding>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace Soak
