// The pairs side bet: how two cards are judged, what a won bet credits and when, and that the
// main round, its statistics and its settlement are left as they were.
#include <gtest/gtest.h>

#include <limits>

#include "TableFixture.h"
#include "profile/GameDataNotices.h"
#include "rules/logic/SpecialPair.h"

using Action = GameController::PlayerAction;
using Lines = std::vector<std::string>;
using Suit = CardData::Suit;
using Face = std::pair<Rank, Suit>;
using Kind = SpecialPair::Kind;

namespace {

struct JudgeCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique within the
    // table and free of spaces and punctuation.
    const char* name;
    Face first;
    Face second;
    Kind kind;
};

class SpecialPairJudge : public ::testing::TestWithParam<JudgeCase> {};

// Each row is judged in both card orders, which is why one expected kind serves two calls.
TEST_P(SpecialPairJudge, NeedsTheSameRankThenComparesColourAndSuit) {
    const JudgeCase& c = GetParam();
    const CardData first(c.first.first, c.first.second);
    const CardData second(c.second.first, c.second.second);
    EXPECT_EQ(SpecialPair::Of(first, second), c.kind);
    EXPECT_EQ(SpecialPair::Of(second, first), c.kind) << "the order of the two cards does not matter";
}

// King and queen both count ten in a hand, yet they are no pair: the rank decides, not the score.
// Once the ranks match, one red and one black card give Mixed, two different suits of one colour
// give Colored, and the same suit twice gives Perfect.
INSTANTIATE_TEST_SUITE_P(
    Cards, SpecialPairJudge,
    ::testing::Values(
        JudgeCase{"DifferentRanks", {Rank::N_9, Suit::Heart}, {Rank::N_7, Suit::Heart}, Kind::None},
        JudgeCase{"TwoCourtCardsOfTenAreNoPair", {Rank::K, Suit::Club}, {Rank::Q, Suit::Club}, Kind::None},
        JudgeCase{"TenAndJack", {Rank::N_10, Suit::Spade}, {Rank::J, Suit::Spade}, Kind::None},
        JudgeCase{"RedAndBlack", {Rank::N_8, Suit::Heart}, {Rank::N_8, Suit::Spade}, Kind::Mixed},
        JudgeCase{"BlackAndRed", {Rank::Q, Suit::Club}, {Rank::Q, Suit::Diamond}, Kind::Mixed},
        JudgeCase{"BothRed", {Rank::N_5, Suit::Heart}, {Rank::N_5, Suit::Diamond}, Kind::Colored},
        JudgeCase{"BothBlack", {Rank::A, Suit::Club}, {Rank::A, Suit::Spade}, Kind::Colored},
        JudgeCase{"SameSuit", {Rank::N_2, Suit::Diamond}, {Rank::N_2, Suit::Diamond}, Kind::Perfect}),
    [](const auto& test) { return std::string(test.param.name); });

// These are the winnings per chip staked, without the stake itself. The credit adds the stake, so
// 10 chips on a Mixed pair bring 10 + 10 * 5 = 60.
TEST(SpecialPairPayout, PaysFiveTenAndThirtyToOne) {
    EXPECT_EQ(SpecialPair::Payout(Kind::None), 0);
    EXPECT_EQ(SpecialPair::Payout(Kind::Mixed), 5);
    EXPECT_EQ(SpecialPair::Payout(Kind::Colored), 10);
    EXPECT_EQ(SpecialPair::Payout(Kind::Perfect), 30);
}

struct CoinListener {
    void UpdateCoin(std::int64_t coin) { seen.push_back(coin); }
    // Kept in order of arrival, so back() is the newest balance that was broadcast.
    std::vector<std::int64_t> seen;
};

// A table with a main bet of 100 and a side bet of 10 on a balance of 1000; the dealer shows
// a 9 over a 7, so no insurance is offered and the player's hand alone decides the rest.
struct SideBetTable {
    // The order of the steps matters. Both bets leave the balance before the listener is attached,
    // so the deal starts from 1000 - 100 - 10 = 890 and the bets themselves never reach the
    // listener. The shoe must be stacked before StartGame, which deals from it. Cards go dealer,
    // player, dealer, player, so the player's two faces take the second and fourth places.
    explicit SideBetTable(Face first, Face second, std::int64_t sideBet = 10) {
        table.SetBalance(1000);
        table.controller->AddBet(100);
        table.controller->AddSpecialPairBet(sideBet);
        GameDataNotices::Current().BalanceChanged = [this](std::int64_t coin) { listener.UpdateCoin(coin); };
        table.Stack(std::vector<Face>{{Rank::N_9, Suit::Club}, first, {Rank::N_7, Suit::Club}, second});
        table.controller->StartGame();
    }
    // The callback set in the constructor points at this object, so the former notices must be
    // back before the object is gone; otherwise a later balance change would reach a dead
    // listener.
    ~SideBetTable() { GameDataNotices::Current() = _notices; }
    // Searches only the newest command list, so it has to be called before a further action puts
    // another list last.
    std::string PairLine() const {
        for (const std::string& line : table.LastLines())
            if (line.rfind("Pair ", 0) == 0) return line;
        return "(none)";
    }

    TableFixture table;
    CoinListener listener;

private:
    // Copied by its initializer, which runs before the constructor's body replaces BalanceChanged,
    // so it holds the callbacks that were in place before.
    GameDataNotices _notices = GameDataNotices::Current();
};

struct OpeningCase {
    const char* name;
    Face first;
    Face second;
    const char* pairLine;
    std::int64_t credit;  // chips credited with the opening deal
};

class SideBetOpening : public ::testing::TestWithParam<OpeningCase> {};

// All checks follow the deal with no player action in between, so a credit that waited for
// settlement would fail here.
TEST_P(SideBetOpening, CreditsTheStakeAndTheWinningsAtOnce) {
    const OpeningCase& c = GetParam();
    SideBetTable side(c.first, c.second);
    EXPECT_EQ(side.PairLine(), c.pairLine);
    EXPECT_EQ(side.table.gameData.Coin(), 890 + c.credit);
    if (c.credit != 0) {
        // Stops the test when nothing was broadcast, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(side.listener.seen.empty());
        EXPECT_EQ(side.listener.seen.back(), 890 + c.credit)
            << "the credit is broadcast like any balance change";
    } else {
        EXPECT_TRUE(side.listener.seen.empty()) << "a lost side bet changes nothing at the deal";
    }
    EXPECT_EQ(side.table.controller->SpecialPairBet(), 10) << "the bet stays recorded until settlement";
}

// Each credit is the stake times one more than the payout: 10 * 6 = 60, 10 * 11 = 110 and 10 * 31
// = 310.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SideBetOpening,
    ::testing::Values(
        OpeningCase{"NoPair", {Rank::N_10, Suit::Heart}, {Rank::K, Suit::Heart}, "Pair Lose 0", 0},
        OpeningCase{"Mixed", {Rank::N_8, Suit::Heart}, {Rank::N_8, Suit::Spade}, "Pair Win 60", 60},
        OpeningCase{"Colored", {Rank::N_8, Suit::Club}, {Rank::N_8, Suit::Spade}, "Pair Win 110", 110},
        OpeningCase{"Perfect", {Rank::N_8, Suit::Diamond}, {Rank::N_8, Suit::Diamond}, "Pair Win 310", 310},
        OpeningCase{
            "AcesPayAndAreNoBlackjack", {Rank::A, Suit::Heart}, {Rank::A, Suit::Club}, "Pair Win 60", 60}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SideBet, IsDecidedRightAfterTheOpeningScoresAndBeforeThePlayerActs) {
    SideBetTable side({Rank::A, Suit::Heart}, {Rank::A, Suit::Club});
    // Comparing the whole list fixes the place of the pair line as well as its text. The dealer
    // scores only 9 because the 7 lies face down, and the aces count 11 + 1 = 12.
    EXPECT_EQ(side.table.LastLines(),
              (Lines{"Shuffle", "Deal Dealer 1 9 up", "Deal Player 1 A up", "Deal Dealer 1 7 down",
                     "Deal Player 1 A up", "Score Dealer 1 = 9", "Score Player 1 = 12", "Pair Win 60",
                     "Actions SHPDR"}))
        << "two aces are a soft 12 with a split on offer, not a blackjack";
}

TEST(SideBet, SettlementReturnsOnlyTheMainBetAndCountsOnlyItsResult) {
    // A won pair beside a lost main hand: 8-8 stands on 16 against the dealer's 16, who draws a 2.
    SideBetTable side({Rank::N_8, Suit::Heart}, {Rank::N_8, Suit::Spade});
    // Has to be a copy: a reference could follow the statistics as the round changes them, and the
    // comparison below would then prove nothing.
    const StatisticData before = side.table.gameData.Statistic();
    side.table.Stack({Rank::N_2});
    side.table.Do(Action::Stand);
    const Lines lines = side.table.LastLines();
    EXPECT_EQ(lines.back(), "End 0 Lose") << "the side bet is no part of the round's return";
    // The 60 came with the deal, so losing the hand must leave the balance at 950.
    EXPECT_EQ(side.table.gameData.Coin(), 890 + 60);
    EXPECT_EQ(side.table.controller->SpecialPairBet(), 0);
    const StatisticData& after = side.table.gameData.Statistic();
    EXPECT_EQ(after.TotalLose, before.TotalLose + 1);
    EXPECT_EQ(after.TotalWin, before.TotalWin);
}

TEST(SideBet, AWonPairNextToAPlayerWinIsPaidOnceEach) {
    // 10-10 is 20 against the dealer's 16, who draws a 10 and busts.
    SideBetTable side({Rank::N_10, Suit::Heart}, {Rank::N_10, Suit::Diamond}, 20);
    side.table.Stack({Rank::N_10});
    side.table.Do(Action::Stand);
    EXPECT_EQ(side.table.LastLines().back(), "End 200 Win");
    // The bets leave 880. Two red tens are a Colored pair, so 20 chips bring 20 + 20 * 10 = 220 at
    // the deal. The won hand then returns its stake doubled, 200, for a final 1300.
    EXPECT_EQ(side.table.gameData.Coin(), 1000 - 100 - 20 + 220 + 200);
    EXPECT_EQ(side.table.gameData.Statistic().HighestGain, 100)
        << "the highest gain is the main game's net: the side bet keeps its own result";
}

TEST(SideBet, AHugeStakeSaturatesInsteadOfWrapping) {
    TableFixture table;
    // A Mixed pair credits six times the stake, and six quarters of the largest int64_t no longer
    // fit, although the bet itself does.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 4;
    table.SetBalance(std::numeric_limits<std::int64_t>::max());
    table.controller->AddSpecialPairBet(huge);
    table.controller->AddBet(100);
    table.Stack(std::vector<Face>{{Rank::N_9, Suit::Club},
                                  {Rank::N_4, Suit::Heart},
                                  {Rank::N_7, Suit::Club},
                                  {Rank::N_4, Suit::Spade}});
    table.controller->StartGame();
    // About three quarters of the largest value are still on the balance when the capped credit
    // arrives, so this addition must saturate too; a wrapped sum would be negative.
    EXPECT_GT(table.gameData.Coin(), 0);
    // Index 7 comes after the shuffle, four deals and two scores.
    EXPECT_EQ(table.LastLines()[7], "Pair Win " + std::to_string(std::numeric_limits<std::int64_t>::max()));
}

TEST(SideBet, LevelModePaysAlikeAndItsResultFollowsTheMainBet) {
    TableFixture table;
    table.levelManager.EnterLevel(0);
    // Level mode is read when the controller is built.
    table.controller = std::make_unique<GameController>(BlackJackLogicSetting{0, 0, 1});
    // The fixture subscribed to the controller it built itself. The replacement starts with no
    // subscriber, so without this its commands would not reach the lists that LastLines reads.
    table.controller->OnPerformCommand.Subscribe(
        [&](const GameCommandList& list) { table.lists.push_back(list); });
    table.SetBalance(1000);
    table.controller->AddBet(100);
    table.controller->AddSpecialPairBet(10);
    // The fifth card is for the hit: 6 + 6 + 10 = 22. The two identical sixes make a Perfect pair,
    // worth 10 * 31 = 310.
    table.Stack(std::vector<Face>{{Rank::N_9, Suit::Club},
                                  {Rank::N_6, Suit::Heart},
                                  {Rank::N_7, Suit::Club},
                                  {Rank::N_6, Suit::Heart},
                                  {Rank::N_10, Suit::Spade}});
    table.controller->StartGame();
    EXPECT_EQ(table.LastLines()[7], "Pair Win 310");
    table.Do(Action::Hit);  // 22: the hand busts even though the player's outcome was weighted
    EXPECT_EQ(table.LastLines().back(), "End 0 Lose");
    EXPECT_EQ(table.gameData.Coin(), 890 + 310);
}

}  // namespace
