// Every payout of settlement, on pots where halves truncate (101) and on a pot above the
// precision of single floats whose return does not fit in 32 bits: chips returned, chips
// staked, the round's result against the main bet, and what the player came away with over
// everything staked on the main game, which the statistics count.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"

using Action = GameController::PlayerAction;

namespace {

// One row says what to deal and do, and what must come out. The chip amounts are functions of the
// pot, so one row can be checked against every pot in kPots.
struct PayoutCase {
    const char* name;
    std::vector<Rank> shoe;  // dealer up, player, dealer hole, player, then draws
    std::vector<Action> actions;
    std::int64_t (*returned)(std::int64_t pot);
    std::int64_t (*staked)(std::int64_t pot);
    // Judged against the main bet alone: DoublePush gets 200 back on a bet of 100, which is a Win
    // here.
    GameResult result;
    // Judged against everything staked: the same 200 on 200 staked is a Tie.
    GameResult net;
};

std::int64_t Nothing(std::int64_t) {
    return 0;
}
std::int64_t Half(std::int64_t pot) {
    return pot / 2;
}
std::int64_t Once(std::int64_t pot) {
    return pot;
}
std::int64_t OnceAndAHalf(std::int64_t pot) {
    return pot + pot / 2;
}
std::int64_t Thrice(std::int64_t pot) {
    return 3 * pot;
}
std::int64_t Twice(std::int64_t pot) {
    return 2 * pot;
}
// The half is truncated on its own: 101 gives 202 + 50 = 252. For 1,000,000,001 it gives
// 2,500,000,002, above the signed 32-bit maximum of 2,147,483,647.
std::int64_t TwiceAndAHalf(std::int64_t pot) {
    return 2 * pot + pot / 2;
}
std::int64_t FourTimes(std::int64_t pot) {
    return 4 * pot;
}

// The less obvious rows, on a pot of 100: SplitOneWinOneLoss holds 19 and 14 against 18, so 200
// comes back on 200 staked. SplitWinAndPush holds 19 and 18 against 18, giving 200 + 100.
// Insurance stakes half the pot truncated but pays back the full pot: with 101, 50 is staked and
// 101 returned, not 100.
const PayoutCase kPayouts[] = {
    {"Blackjack",
     {Rank::N_9, Rank::A, Rank::N_7, Rank::K},
     {},
     TwiceAndAHalf,
     Once,
     GameResult::Win,
     GameResult::Win},
    {"Win",
     {Rank::N_10, Rank::K, Rank::N_7, Rank::Q},
     {Action::Stand},
     Twice,
     Once,
     GameResult::Win,
     GameResult::Win},
    {"Push",
     {Rank::N_10, Rank::K, Rank::N_7, Rank::N_7},
     {Action::Stand},
     Once,
     Once,
     GameResult::Tie,
     GameResult::Tie},
    {"Loss",
     {Rank::N_10, Rank::N_10, Rank::K, Rank::N_7},
     {Action::Stand},
     Nothing,
     Once,
     GameResult::Lose,
     GameResult::Lose},
    {"Surrender",
     {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6},
     {Action::Surrender},
     Half,
     Once,
     GameResult::Lose,
     GameResult::Lose},
    {"FiveCards",
     {Rank::N_10, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_2, Rank::N_4, Rank::N_8},
     {Action::Hit, Action::Hit, Action::Hit},
     Twice,
     Once,
     GameResult::Win,
     GameResult::Win},
    {"DoubleWin",
     {Rank::N_10, Rank::N_5, Rank::N_7, Rank::N_6, Rank::K},
     {Action::Double},
     FourTimes,
     Twice,
     GameResult::Win,
     GameResult::Win},
    {"DoublePush",
     {Rank::N_10, Rank::N_5, Rank::N_8, Rank::N_5, Rank::N_8},
     {Action::Double},
     Twice,
     Twice,
     GameResult::Win,
     GameResult::Tie},
    {"DoubleBust",
     {Rank::N_10, Rank::N_5, Rank::N_7, Rank::N_8, Rank::K},
     {Action::Double},
     Nothing,
     Twice,
     GameResult::Lose,
     GameResult::Lose},
    {"SplitOneWinOneLoss",
     {Rank::N_10, Rank::N_9, Rank::N_8, Rank::N_9, Rank::K, Rank::N_5},
     {Action::Split, Action::Stand, Action::Stand},
     Twice,
     Twice,
     GameResult::Win,
     GameResult::Tie},
    {"InsurancePaysAgainstADealerBlackjack",
     {Rank::A, Rank::N_10, Rank::K, Rank::Q},
     {Action::Accept_Insurrance, Action::Stand},
     Once,
     OnceAndAHalf,
     GameResult::Tie,
     GameResult::Lose},
    {"InsuranceLostAndTheHandWins",
     {Rank::A, Rank::N_10, Rank::N_6, Rank::Q},
     {Action::Accept_Insurrance, Action::Stand},
     Twice,
     OnceAndAHalf,
     GameResult::Win,
     GameResult::Win},
    {"SplitWinAndPush",
     {Rank::N_10, Rank::N_9, Rank::N_8, Rank::N_9, Rank::K, Rank::N_9},
     {Action::Split, Action::Stand, Action::Stand},
     Thrice,
     Twice,
     GameResult::Win,
     GameResult::Win},
    {"DeclinedInsuranceCostsNothing",
     {Rank::A, Rank::N_10, Rank::N_7, Rank::N_8},
     {Action::Decline_Insurrance, Action::Stand},
     Once,
     Once,
     GameResult::Tie,
     GameResult::Tie},
};

struct Pot {
    const char* name;
    std::int64_t chips;
};
// 1,000,000,001 has no single-precision float of its own (it would pay as 1,000,000,000), and
// 2.5 times it does not fit in 32 bits.
const Pot kPots[] = {{"Pot100", 100}, {"Pot101", 101}, {"PotAboveFloatAndInt32", 1'000'000'001}};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// PayoutCase; otherwise a failure would show raw bytes.
void PrintTo(const PayoutCase& payout, std::ostream* out) {
    *out << payout.name;
}
void PrintTo(const Pot& pot, std::ostream* out) {
    *out << pot.chips;
}

class Payout : public ::testing::TestWithParam<std::tuple<PayoutCase, Pot>> {};

TEST_P(Payout, ReturnsAndStakesExactlyTheseChips) {
    const auto& [c, pot] = GetParam();
    // Far more than the largest stake, twice 1,000,000,001, so a low balance cannot withhold
    // insurance, a double or a split that a row asks for.
    constexpr std::int64_t balance = 10'000'000'000'000;
    TableFixture table;
    table.SetBalance(balance);
    table.Start(pot.chips, c.shoe);
    for (const Action action : c.actions) table.Do(action);

    const GameCommandList& last = table.Last();
    const EndGameCommand* end = nullptr;
    // The end command is searched for by type because it need not come last: an out-of-chips offer
    // can follow it in the same list.
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (last.As<EndGameCommand>(i) != nullptr) end = last.As<EndGameCommand>(i);
    }
    ASSERT_NE(end, nullptr) << "the round is over";
    const std::int64_t net = c.returned(pot.chips) - c.staked(pot.chips);
    EXPECT_EQ(end->Coin, c.returned(pot.chips));
    EXPECT_EQ(end->Staked, c.staked(pot.chips));
    EXPECT_EQ(end->Result, c.result);
    EXPECT_EQ(end->NetResult(), c.net);
    // Ties the command to the real balance: a surrendered 101 must leave it 101 - 50 = 51 lower.
    EXPECT_EQ(table.gameData.Coin(), balance - c.staked(pot.chips) + c.returned(pot.chips));

    // The counters follow the net result, not the command's Result: DoublePush adds a push
    // although its round reads Win.
    const StatisticData& counted = table.gameData.Statistic();
    EXPECT_EQ(counted.TotalWin, c.net == GameResult::Win ? 1 : 0);
    EXPECT_EQ(counted.TotalPush, c.net == GameResult::Tie ? 1 : 0);
    EXPECT_EQ(counted.TotalLose, c.net == GameResult::Lose ? 1 : 0);
    // A round that loses or breaks even leaves the record at 0, never below.
    EXPECT_EQ(counted.HighestGain, std::max<std::int64_t>(0, net))
        << "the gain is the net, not the gross return";
}

INSTANTIATE_TEST_SUITE_P(Settlement, Payout,
                         ::testing::Combine(::testing::ValuesIn(kPayouts), ::testing::ValuesIn(kPots)),
                         [](const auto& param) {
                             // Gives names such as Blackjack_Pot101; GoogleTest requires them to
                             // be unique and free of spaces and punctuation.
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name;
                         });

}  // namespace
