// While a round is open the chips still on the table are what every live hand stakes: a
// doubled pot twice, a surrendered hand the half it keeps back, a busted hand nothing, the
// insurance half the first pot. The store is told the same figure after every operation.
#include <gtest/gtest.h>

#include "TableFixture.h"

using Action = GameController::PlayerAction;

namespace {

struct OnTableCase {
    const char* name;
    std::vector<Rank> shoe;  // dealer up, player, dealer hole, player, then draws
    std::vector<Action> actions;
    std::int64_t onTable;
};

class ChipsOnTable : public ::testing::TestWithParam<OnTableCase> {};

TEST_P(ChipsOnTable, AreWhatTheOpenHandsStake) {
    const OnTableCase& c = GetParam();
    TableFixture table;
    table.SetBalance(10000);
    table.Start(100, c.shoe);
    for (const Action action : c.actions) table.Do(action);
    ASSERT_TRUE(table.controller->IsRoundOpen());
    EXPECT_EQ(table.controller->UnsettledStake(), c.onTable);
    EXPECT_EQ(table.gameData.ChipsOnTable(), c.onTable);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, ChipsOnTable,
    ::testing::Values(OnTableCase{"JustDealt", {Rank::N_10, Rank::K, Rank::N_7, Rank::N_6}, {}, 100},
                      OnTableCase{"SplitTheFirstHandDoubled",
                                  {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_9, Rank::N_5},
                                  {Action::Split, Action::Double},
                                  300},
                      OnTableCase{"SplitTheFirstHandSurrendered",
                                  {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_9},
                                  {Action::Split, Action::Surrender},
                                  150},
                      OnTableCase{"SplitTheFirstHandBusted",
                                  {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_5, Rank::N_9, Rank::K},
                                  {Action::Split, Action::Hit},
                                  100},
                      OnTableCase{"InsuranceTaken",
                                  {Rank::A, Rank::N_10, Rank::N_6, Rank::N_9},
                                  {Action::Accept_Insurrance},
                                  150}),
    [](const ::testing::TestParamInfo<OnTableCase>& param) { return std::string(param.param.name); });

}  // namespace
