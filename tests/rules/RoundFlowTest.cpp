// Whole rounds on stacked shoes: the exact command lists of each way a round can go.
#include <gtest/gtest.h>

#include "TableFixture.h"

using Action = GameController::PlayerAction;
using Lines = std::vector<std::string>;

namespace {

// One scripted round. A row may stop while the round is still open; it then checks the list that
// hands the turn back to the player.
struct FlowCase {
    const char* name;
    // The main bet only; what a split or double adds is taken from the balance during the round
    // and shows up in balanceChange.
    std::int64_t bet;
    std::vector<Rank> shoe;  // dealt from the top: dealer up, player, dealer hole, player, then draws
    // Played in order after the deal. Left empty, the row checks the opening list itself, which
    // for a natural already contains the settlement.
    std::vector<Action> actions;
    Lines last;                  // the list handed over by the last step
    // The bet counts as spent once it is placed, so a round still open shows -100, or -200 after a
    // split, even though nothing is lost yet.
    std::int64_t balanceChange;  // chips, over the whole round
};

// Holds no state of its own; the test body builds a new table for each row, so neither balance nor
// shoe carries over between rows.
class RoundFlow : public ::testing::TestWithParam<FlowCase> {};

// Compares the whole list, not just its end, so an added, missing or reordered command fails the
// row. The order matters because it is the order in which the table is told what to show.
TEST_P(RoundFlow, GivesExactlyTheseCommands) {
    const FlowCase& c = GetParam();
    TableFixture table;
    // Covers the bet and its doubling in every row, so the offered actions depend on the cards and
    // not on a short balance. The last check subtracts the same 10000; change both together.
    table.SetBalance(10000);
    // The bet is placed before the round starts and leaves the balance at this point.
    table.controller->AddBet(c.bet);
    // The shoe has to be stacked before StartGame, which deals the four opening cards. The
    // "Shuffle" line in the opening lists comes from that start, yet the stacked order survives
    // it.
    table.Stack(c.shoe);
    table.controller->StartGame();
    // Each action hands over a list of its own, so the lists of earlier steps are not compared.
    // SplitDealsBothHands and SplitEightsThenStandSwitchesHands share a shoe in order to check two
    // successive steps.
    for (const Action action : c.actions) table.Do(action);
    EXPECT_EQ(table.LastLines(), c.last);
    // Checked apart from the "End" amount, which is the gross return: SurrenderAsFirstDecision
    // ends with 50 but changes the balance by 50 - 101 = -51.
    EXPECT_EQ(table.gameData.Coin() - 10000, c.balanceChange);
}

// Rules the rows pin down: a dealer with five cards beats 21 (2+3+2+4+5 = 16 against A+9+A). A
// busted split hand is a tie if the dealer busts too: 8+5+K = 23 against 25 returns its 100, and
// with 200 for the other hand the round ends at 300. Two surrendered split hands return 50 + 50,
// equal to the main bet, hence "End 100 Tie" although 100 is lost. In "Actions", a dash stands
// where a choice is not offered: P is gone after a split, and P, D and R after a hit.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundFlow,
    ::testing::Values(
        FlowCase{"NaturalEndsTheRoundAtOnce",
                 100,
                 {Rank::N_9, Rank::A, Rank::N_7, Rank::K},
                 {},
                 {"Shuffle", "Deal Dealer 1 9 up", "Deal Player 1 A up", "Deal Dealer 1 7 down",
                  "Deal Player 1 K up", "Score Dealer 1 = 9", "Score Player 1 = 21", "Result Win 1", "Hide",
                  "End 250 Win bj"},
                 150},
        FlowCase{"NaturalWinsEvenAgainstADealerBlackjack",
                 101,
                 {Rank::A, Rank::A, Rank::K, Rank::Q},
                 {},
                 {"Shuffle", "Deal Dealer 1 A up", "Deal Player 1 A up", "Deal Dealer 1 K down",
                  "Deal Player 1 Q up", "Score Dealer 1 = 11", "Score Player 1 = 21", "Result Win 1", "Hide",
                  "End 252 Win bj"},
                 151},
        FlowCase{"OpeningHandsOverToThePlayer",
                 100,
                 {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8},
                 {},
                 {"Shuffle", "Deal Dealer 1 K up", "Deal Player 1 8 up", "Deal Dealer 1 7 down",
                  "Deal Player 1 8 up", "Score Dealer 1 = 10", "Score Player 1 = 16", "Actions SHPDR"},
                 -100},
        FlowCase{"StandOnTwentyAgainstSeventeen",
                 100,
                 {Rank::N_10, Rank::K, Rank::N_7, Rank::Q},
                 {Action::Stand},
                 {"ToDealer", "Hide", "Flip 7", "Score Dealer 1 = 17", "Result Win 1", "Hide", "End 200 Win"},
                 100},
        FlowCase{"DealerStandsOnSoftSeventeen",
                 100,
                 {Rank::N_6, Rank::K, Rank::A, Rank::N_7},
                 {Action::Stand},
                 {"ToDealer", "Hide", "Flip A", "Score Dealer 1 = 17", "Result Tie 1", "Hide", "End 100 Tie"},
                 0},
        FlowCase{"DealerFiveCardsBeatTwentyOne",
                 100,
                 {Rank::N_2, Rank::A, Rank::N_3, Rank::N_9, Rank::A, Rank::N_2, Rank::N_4, Rank::N_5},
                 {Action::Hit, Action::Stand},
                 {"ToDealer", "Hide", "Flip 3", "Score Dealer 1 = 5", "Deal Dealer 1 2 up",
                  "Score Dealer 1 = 7", "Deal Dealer 1 4 up", "Score Dealer 1 = 11", "Deal Dealer 1 5 up",
                  "Score Dealer 1 = 16", "Result Lose 1", "Hide", "End 0 Lose"},
                 -100},
        FlowCase{"BustOfASingleHand",
                 100,
                 {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K},
                 {Action::Hit},
                 {"Deal Player 1 K up", "Score Player 1 = 26", "Flip 7", "Score Dealer 1 = 17", "Hide",
                  "Result Lose 1", "Hide", "End 0 Lose"},
                 -100},
        FlowCase{"FifthCardWinsASingleHand",
                 100,
                 {Rank::N_10, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_2, Rank::N_4, Rank::N_8},
                 {Action::Hit, Action::Hit, Action::Hit},
                 {"Deal Player 1 8 up", "Score Player 1 = 19", "Hide", "Flip 7", "Score Dealer 1 = 17",
                  "Result Win 1", "Hide", "End 200 Win"},
                 100},
        FlowCase{"HitOffersNeitherDoubleNorSurrender",
                 100,
                 {Rank::N_10, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_2},
                 {Action::Hit},
                 {"Deal Player 1 2 up", "Score Player 1 = 7", "Actions SH---"},
                 -100},
        FlowCase{"DoubleOnElevenToTwentyOne",
                 100,
                 {Rank::N_10, Rank::N_5, Rank::N_7, Rank::N_6, Rank::K},
                 {Action::Double},
                 {"Double 1", "Deal Player 1 K up", "Score Player 1 = 21", "ToDealer", "Hide", "Flip 7",
                  "Score Dealer 1 = 17", "Result Win 1", "Hide", "End 400 Win"},
                 200},
        FlowCase{"DoubleThatPushesStillWinsTheRound",
                 100,
                 {Rank::N_10, Rank::N_5, Rank::N_8, Rank::N_5, Rank::N_8},
                 {Action::Double},
                 {"Double 1", "Deal Player 1 8 up", "Score Player 1 = 18", "ToDealer", "Hide", "Flip 8",
                  "Score Dealer 1 = 18", "Result Tie 1", "Hide", "End 200 Win"},
                 0},
        FlowCase{"SurrenderAsFirstDecision",
                 101,
                 {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6},
                 {Action::Surrender},
                 {"Result Lose 1", "Hide", "End 50 Lose"},
                 -51},
        FlowCase{"SplitEightsThenStandSwitchesHands",
                 100,
                 {Rank::N_10, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_2},
                 {Action::Split, Action::Stand},
                 {"SwitchSlot", "Actions SH-DR"},
                 -200},
        FlowCase{"SplitDealsBothHands",
                 100,
                 {Rank::N_10, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_2},
                 {Action::Split},
                 {"Split 8 8 pot 100", "Deal Player 1 3 up", "Score Player 1 = 11", "Deal Player 2 2 up",
                  "Score Player 2 = 10", "Actions SH-DR"},
                 -200},
        FlowCase{"SplitAcesFirstHandBlackjackMovesOn",
                 100,
                 {Rank::N_10, Rank::A, Rank::N_7, Rank::A, Rank::K, Rank::N_5},
                 {Action::Split},
                 {"Split A A pot 100", "Deal Player 1 K up", "Score Player 1 = 21", "Deal Player 2 5 up",
                  "Score Player 2 = 16", "SwitchSlot", "Actions SH-DR"},
                 -200},
        FlowCase{"SplitAcesBothBlackjackSkipDealerPlay",
                 100,
                 {Rank::N_10, Rank::A, Rank::N_7, Rank::A, Rank::K, Rank::Q},
                 {Action::Split},
                 {"Split A A pot 100", "Deal Player 1 K up", "Score Player 1 = 21", "Deal Player 2 Q up",
                  "Score Player 2 = 21", "SwitchSlot", "ToDealer", "Hide", "Result Win 1", "Result Win 2",
                  "Hide", "End 500 Win bj"},
                 300},
        FlowCase{"SplitOneWinOneLose",
                 100,
                 {Rank::N_10, Rank::N_9, Rank::N_8, Rank::N_9, Rank::K, Rank::N_5},
                 {Action::Split, Action::Stand, Action::Stand},
                 {"ToDealer", "Hide", "Flip 8", "Score Dealer 1 = 18", "Result Win 1", "Result Lose 2",
                  "Hide", "End 200 Win"},
                 0},
        FlowCase{"SplitBustedHandPushesAgainstADealerBust",
                 100,
                 {Rank::N_10, Rank::N_8, Rank::N_6, Rank::N_8, Rank::N_5, Rank::K, Rank::K, Rank::N_9},
                 {Action::Split, Action::Hit, Action::Stand},
                 {"ToDealer", "Hide", "Flip 6", "Score Dealer 1 = 16", "Deal Dealer 1 9 up",
                  "Score Dealer 1 = 25", "Result Tie 1", "Result Win 2", "Hide", "End 300 Win"},
                 100},
        FlowCase{"BustOnTheFirstSplitHandKeepsTheHoleCardDown",
                 100,
                 {Rank::N_10, Rank::N_8, Rank::N_6, Rank::N_8, Rank::N_5, Rank::K, Rank::K},
                 {Action::Split, Action::Hit},
                 {"Deal Player 1 K up", "Score Player 1 = 23", "SwitchSlot", "Actions SH-DR"},
                 -200},
        FlowCase{"BothSplitHandsSurrendered",
                 100,
                 {Rank::N_10, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_2},
                 {Action::Split, Action::Surrender, Action::Surrender},
                 {"ToDealer", "Hide", "Result Lose 1", "Result Lose 2", "Hide", "End 100 Tie"},
                 -100},
        FlowCase{"SplitFiveCardHandIsComparedWithTheDealer",
                 100,
                 {Rank::N_10, Rank::N_2, Rank::N_8, Rank::N_2, Rank::N_2, Rank::N_10, Rank::N_3, Rank::N_2,
                  Rank::N_3},
                 {Action::Split, Action::Hit, Action::Hit, Action::Hit},
                 {"Deal Player 1 3 up", "Score Player 1 = 12", "SwitchSlot", "Actions SH-DR"},
                 -200}),
    [](const ::testing::TestParamInfo<FlowCase>& param) { return std::string(param.param.name); });

}  // namespace

// In a round steered toward the dealer, the second card of each hand of a split is guarded
// against the card that stayed in the first hand: ten-valued cards go back to the bottom and
// the hand gets a random card instead (the scripted source takes the first).
TEST(SteeredSplit, DealsNoBlackjackToThePlayersHandsInADealerWinRound) {
    // The weights belong to the table from its construction, so they are set before the fixture is
    // built.
    BlackJackLogicSetting dealerWins;
    dealerWins.PercentDealerWin = 1;
    // The balance set next must cover the bet and the second pot of the split, 200 in all.
    TableFixture table(dealerWins);
    table.SetBalance(10000);
    // The first four cards give the dealer 10 and 7 and the player two aces. K, Q, 5, J and 9 are
    // what the split then meets: without the guard, K and Q would make both hands 21.
    table.Start(100,
                {Rank::N_10, Rank::A, Rank::N_7, Rank::A, Rank::K, Rank::Q, Rank::N_5, Rank::J, Rank::N_9});
    // Makes sure the round really is steered to the dealer; in any other round the expectations
    // below would say nothing about the guard.
    ASSERT_EQ(table.controller->GetDealCardLogic().CurrentResult(), DealCardLogic::Result::DealerWin);
    // The first hand passes over K and Q and gets the 5, A+5 = 16. The second passes over J and
    // gets the 9, A+9 = 20.
    table.Do(Action::Split);
    // There is no "SwitchSlot" here: with 16 the first hand stays in play, whereas a first hand of
    // 21 would hand the turn to the second at once.
    EXPECT_EQ(table.LastLines(), (Lines{"Split A A pot 100", "Deal Player 1 5 up", "Score Player 1 = 16",
                                        "Deal Player 2 9 up", "Score Player 2 = 20", "Actions SH-DR"}));
    // Read while the round is still open, before settlement puts the dealt cards back and changes
    // what lies at the end.
    const CardList& shoe = table.controller->GetDeck().GetCards();
    // The indexes below subtract from an unsigned size, which would wrap around to a huge value on
    // a shoe of fewer than three cards.
    ASSERT_GE(shoe.size(), 3u);
    // Ranks are compared as text so that a failure names the card. The end of the list is the
    // bottom of the shoe.
    EXPECT_EQ(CardData::ConvertRank(static_cast<int>(shoe[shoe.size() - 3]->RankCard())), "K");
    EXPECT_EQ(CardData::ConvertRank(static_cast<int>(shoe[shoe.size() - 2]->RankCard())), "Q");
    EXPECT_EQ(CardData::ConvertRank(static_cast<int>(shoe[shoe.size() - 1]->RankCard())), "J")
        << "the rejected cards lie at the bottom in the order they were turned away";
}
