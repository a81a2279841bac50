// Insurance, the saved records, the statistics and the out-of-chips offer after a round.
#include <gtest/gtest.h>

#include "TableFixture.h"

using Action = GameController::PlayerAction;
using Lines = std::vector<std::string>;

namespace {

// Dealer's up card an ace: the offer depends on the balance left after the bet.
struct InsuranceOfferCase {
    // Also the pot that the insurance is half of.
    std::int64_t bet;
    // What is left once the bet is taken; the test adds the bet on top when it sets the balance.
    std::int64_t balanceAfterBet;
    bool offered;
};

class InsuranceOffer : public ::testing::TestWithParam<InsuranceOfferCase> {};

// The player holds 19, so no natural ends the round and the opening list must finish either with
// the offer or with the player's actions.
TEST_P(InsuranceOffer, NeedsHalfThePotInTheBalance) {
    const auto& c = GetParam();
    TableFixture table;
    table.SetBalance(c.bet + c.balanceAfterBet);
    table.Start(c.bet, {Rank::A, Rank::N_10, Rank::N_9, Rank::N_9});
    const Lines lines = table.LastLines();
    if (c.offered) {
        // With an offer pending the list stops here: the actions are handed over only after the
        // player has answered.
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Insurance", "Hide"}));
    } else {
        // rfind with position 0 is a prefix test. Only the start is compared, because the letters
        // after it depend on the balance as well.
        EXPECT_EQ(lines.back().rfind("Actions", 0), 0u) << lines.back();
    }
}

// Each pair sits on both sides of the limit. Half of 101 is truncated to 50, so 50 chips are
// enough for it, just as for 100.
INSTANTIATE_TEST_SUITE_P(Thresholds, InsuranceOffer,
                         ::testing::Values(InsuranceOfferCase{100, 50, true},
                                           InsuranceOfferCase{100, 49, false},
                                           InsuranceOfferCase{101, 50, true},
                                           InsuranceOfferCase{101, 49, false}));

TEST(Insurance, NoOfferWhenOnlyTheHoleCardIsAnAce) {
    TableFixture table;
    table.SetBalance(1000);
    // The ace is the third card, the dealer's face-down one. Ending on the player's actions shows
    // that no question was asked, which would also have given the hole card away.
    table.Start(100, {Rank::N_9, Rank::N_10, Rank::A, Rank::N_9});
    EXPECT_EQ(table.LastLines().back(), "Actions SH-DR");
}

TEST(Insurance, AcceptingDebitsHalfThePotAndRemovesSurrender) {
    TableFixture table;
    // Exactly the bet and its insurance: 151 - 101 - 50 = 0. The empty balance also rules out
    // doubling, so D is missing along with R.
    table.SetBalance(151);
    table.Start(101, {Rank::A, Rank::N_10, Rank::N_9, Rank::N_9});
    table.Do(Action::Accept_Insurrance);
    EXPECT_EQ(table.gameData.Coin(), 0);
    EXPECT_EQ(table.LastLines(), (Lines{"Actions SH---"}));
}

TEST(Insurance, DecliningKeepsSurrender) {
    TableFixture table;
    table.SetBalance(1000);
    table.Start(100, {Rank::A, Rank::N_10, Rank::N_9, Rank::N_9});
    // Declining costs nothing, and both double and surrender stay open: 900 chips cover another
    // pot of 100.
    table.Do(Action::Decline_Insurrance);
    EXPECT_EQ(table.gameData.Coin(), 900);
    EXPECT_EQ(table.LastLines(), (Lines{"Actions SH-DR"}));
}

TEST(Insurance, PaysAgainstADealerBlackjackSoTheRoundIsAPush) {
    TableFixture table;
    table.SetBalance(1000);
    table.Start(100, {Rank::A, Rank::N_10, Rank::K, Rank::Q});
    table.Do(Action::Accept_Insurrance);
    table.Do(Action::Stand);
    // The hand itself loses, 20 against 21, and the 100 comes from the insurance. The round reads
    // Tie because 100 equals the main bet, although the insured player is 50 chips down.
    EXPECT_EQ(table.LastLines(), (Lines{"ToDealer", "Hide", "Flip K", "Score Dealer 1 = 21", "Result Lose 1",
                                        "Hide", "End 100 Tie"}));
    EXPECT_EQ(table.gameData.Coin(), 1000 - 100 - 50 + 100);
}

TEST(Insurance, LosesWhenTheDealerHasNoBlackjack) {
    TableFixture table;
    table.SetBalance(1000);
    // Ace and 6 make a soft 17, on which the dealer stands, so the player's 20 wins 200. The 50 of
    // insurance is not returned, leaving 1050.
    table.Start(100, {Rank::A, Rank::N_10, Rank::N_6, Rank::Q});
    table.Do(Action::Accept_Insurrance);
    table.Do(Action::Stand);
    EXPECT_EQ(table.LastLines().back(), "End 200 Win");
    EXPECT_EQ(table.gameData.Coin(), 1000 - 150 + 200);
}

// Both split hands are blackjacks, so the hole card is never turned; the insurance is still
// judged on the dealer's two real cards.
TEST(Insurance, IsDecidedOnTheRealHoleCardWhenItStaysDown) {
    // Two blackjacks return 250 each, 500 in all. A king in the hole makes a dealer blackjack and
    // adds 100 of insurance, hence 600; a 6 adds nothing.
    for (const auto& [hole, expectedReturn] : {std::pair{Rank::K, 600}, std::pair{Rank::N_6, 500}}) {
        TableFixture table;
        table.SetBalance(1000);
        table.Start(100, {Rank::A, Rank::A, hole, Rank::A, Rank::K, Rank::Q});
        // The insurance has to be answered before the split, since the actions are handed over
        // only after the answer.
        table.Do(Action::Accept_Insurrance);
        table.Do(Action::Split);
        const Lines lines = table.LastLines();
        // Counts both possible flips, so the same check serves both hole cards: neither may be
        // turned up.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Flip K") +
                      std::count(lines.begin(), lines.end(), "Flip 6"),
                  0);
        EXPECT_EQ(lines.back(), "End " + std::to_string(expectedReturn) + " Win bj");
    }
}

TEST(SideBet, IsAnnouncedAsLostAndClearedAtSettlement) {
    TableFixture table;
    table.SetBalance(1000);
    // The side bet is placed before the start and is taken from the balance separately from the
    // main bet.
    table.controller->AddSpecialPairBet(30);
    table.Start(100, {Rank::N_9, Rank::A, Rank::N_7, Rank::K});
    // The side bet is announced before the hand's result, and the 250 at the end covers the main
    // game only.
    EXPECT_EQ(table.LastLines(),
              (Lines{"Shuffle", "Deal Dealer 1 9 up", "Deal Player 1 A up", "Deal Dealer 1 7 down",
                     "Deal Player 1 K up", "Score Dealer 1 = 9", "Score Player 1 = 21", "Pair Lose 0",
                     "Result Win 1", "Hide", "End 250 Win bj"}));
    EXPECT_EQ(table.gameData.Coin(), 1000 - 30 - 100 + 250);
    // Both bets must be back at zero, or the next round would begin with chips nobody placed.
    EXPECT_EQ(table.controller->SpecialPairBet(), 0);
    EXPECT_EQ(table.controller->NormalBet(), 0);
}

TEST(Settlement, RecordsStatisticsAndSavesBothFiles) {
    TableFixture table;
    table.SetBalance(1000);
    // A copy, not a reference: the settlement updates the live record, and a reference would
    // compare it with itself.
    const StatisticData before = table.gameData.Statistic();
    table.Start(100, {Rank::N_9, Rank::A, Rank::N_7, Rank::K});
    const StatisticData& after = table.gameData.Statistic();
    EXPECT_EQ(after.TotalWin, before.TotalWin + 1);
    EXPECT_EQ(after.TotalLose, before.TotalLose);
    EXPECT_EQ(after.NumberBlackJack, before.NumberBlackJack + 1);
    // A record only rises, so the expectation allows for an earlier value that is already higher.
    EXPECT_EQ(after.HighestBet, std::max<std::int64_t>(before.HighestBet, 100));
    EXPECT_EQ(after.HighestGain, std::max<std::int64_t>(before.HighestGain, 150)) << "250 back on 100 staked";

    // Reads the saved data back instead of trusting the values in memory. The saved balance must
    // already include the payout: 1000 - 100 + 250 = 1150.
    const auto player = table.gameData.LoadPlayerData();
    const auto statistic = table.gameData.LoadStatisticData();
    ASSERT_TRUE(player.has_value());
    ASSERT_TRUE(statistic.has_value());
    EXPECT_EQ(player->Coin, 1150);
    EXPECT_EQ(statistic->TotalWin, after.TotalWin);
    EXPECT_EQ(statistic->NumberBlackJack, after.NumberBlackJack);
    EXPECT_EQ(statistic->HighestGain, after.HighestGain);
}

// Two rounds on one table. In the first, 10+6+K = 26 counts as a bust and as a loss; in the
// second, 17 meets the dealer's soft 17 and is a push.
TEST(Settlement, CountsBustsLossesAndPushes) {
    TableFixture table;
    table.SetBalance(1000);
    table.Start(100, {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K});
    table.Do(Action::Hit);
    table.Start(100, {Rank::N_6, Rank::K, Rank::A, Rank::N_7});
    table.Do(Action::Stand);
    const StatisticData& stats = table.gameData.Statistic();
    EXPECT_EQ(stats.NumberBusts, 1);
    EXPECT_EQ(stats.TotalLose, 1);
    EXPECT_EQ(stats.TotalPush, 1);
    EXPECT_EQ(table.gameData.LoadStatisticData()->TotalPush, 1);
}

TEST(Settlement, ReturnsEveryCardToTheShoe) {
    TableFixture table;
    table.SetBalance(1000);
    // The size of a whole shoe, independent of how many cards are out at the moment.
    const std::size_t total = table.controller->GetDeck().CardCount();
    // Uses up all eight stacked cards: three and two in the split hands, three with the dealer,
    // who busts at 25. Cards from each of these hands must find their way back.
    table.Start(100, {Rank::N_10, Rank::N_8, Rank::N_6, Rank::N_8, Rank::N_5, Rank::K, Rank::K, Rank::N_9});
    table.Do(Action::Split);
    table.Do(Action::Hit);
    table.Do(Action::Stand);
    EXPECT_EQ(table.controller->GetDeck().GetCards().size(), total);
    // The second slot exists for the split alone; cards left in it would carry over into the next
    // round.
    EXPECT_TRUE(table.controller->GetSeat(Seat::Player_1).GetSlotData(Slot::Slot_2)->IsEmpty());
}

TEST(Settlement, OffersChipsWhenTheBalanceFallsBelowTheFirstChip) {
    TableFixture table;
    // Taken from the settings, so the boundary moves along if the smallest chip changes.
    const std::int64_t firstChip = table.gameData.GetChipSettings().at(0).Coin;
    // A loss that leaves one chip less than the table's smallest.
    table.SetBalance(100 + firstChip - 1);
    table.Start(100, {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K});
    table.Do(Action::Hit);
    const Lines lines = table.LastLines();
    // The offer comes after the end of the round, in the same list, with the amounts the game data
    // holds.
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"Hide", "End 0 Lose",
                     "OutOfMoney " + std::to_string(table.gameData.GetRewardCoin()) + " " +
                         std::to_string(table.gameData.GetContinueCoin())}));

    // The other side of the boundary: a balance equal to the smallest chip still allows a bet, so
    // the list ends without an offer.
    TableFixture enough;
    enough.SetBalance(100 + firstChip);
    enough.Start(100, {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K});
    enough.Do(Action::Hit);
    EXPECT_EQ(enough.LastLines().back(), "End 0 Lose");
}

TEST(Bets, RemovingMoreThanTheBetChangesNothing) {
    TableFixture table;
    table.SetBalance(1000);
    std::vector<bool> allowStart;
    int chipChecks = 0;
    table.controller->OnStartGameButton.Subscribe([&](bool allow) { allowStart.push_back(allow); });
    table.controller->OnCheckActiveChip.Subscribe([&] { ++chipChecks; });
    table.controller->AddBet(20);
    table.controller->RemoveBet(50);
    EXPECT_EQ(table.controller->NormalBet(), 20);
    table.controller->RemoveBet(20);
    table.controller->AddSpecialPairBet(10);
    // The first bet allows a start and removing all of it forbids one again. The refused removal
    // raises neither event, and a side bet alone does not allow a start.
    EXPECT_EQ(allowStart, (std::vector<bool>{true, false}));
    EXPECT_EQ(chipChecks, 3);
    EXPECT_EQ(table.gameData.Coin(), 990);
}

TEST(Bets, RebetNeedsTheBalance) {
    TableFixture table;
    table.SetBalance(99);
    int failures = 0;
    table.controller->OnReBetFail.Subscribe([&] { ++failures; });
    // One chip short: the restake fails as a whole rather than placing the 99 that are there.
    table.controller->RebetAfterEndGame(100);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(table.controller->NormalBet(), 0);
    table.controller->RebetAfterEndGame(99);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(table.controller->NormalBet(), 99);
    EXPECT_EQ(table.gameData.Coin(), 0);
}

TEST(Actions, SplitAndDoubleNeedTheBalance) {
    TableFixture table;
    // After the bet 99 chips remain, one too few to match the pot; at 200 the remaining 100 are
    // just enough.
    table.SetBalance(199);
    table.Start(100, {Rank::N_10, Rank::K, Rank::N_7, Rank::Q});
    EXPECT_EQ(table.LastLines().back(), "Actions SH--R") << "99 chips left cannot cover a pot of 100";
    TableFixture rich;
    rich.SetBalance(200);
    rich.Start(100, {Rank::N_10, Rank::K, Rank::N_7, Rank::Q});
    EXPECT_EQ(rich.LastLines().back(), "Actions SHPDR") << "a king and a queen are a pair";
}

// Re-entrancy: the table may answer from inside the event, e.g. an automatic player.
TEST(Events, ASubscriberMayActFromInsideTheEvent) {
    TableFixture table;
    table.SetBalance(1000);
    // Set before the nested Do, because standing raises this same event again while the outer call
    // is still running.
    bool stood = false;
    table.controller->OnPerformCommand.Subscribe([&](const GameCommandList& list) {
        if (!stood && list.back().GameCommand() == GameCommandModel::Command::ActiveAction) {
            stood = true;
            table.Do(Action::Stand);
            EXPECT_EQ(list.back().GameCommand(), GameCommandModel::Command::ActiveAction)
                << "the list stays intact";
        }
    });
    table.Start(100, {Rank::N_10, Rank::K, Rank::N_7, Rank::Q});
    // One list for the deal and one for the stand, kept in that order although the second was
    // produced during the handling of the first.
    ASSERT_EQ(table.lists.size(), 2u);
    EXPECT_EQ(table.lists[0].back().GameCommand(), GameCommandModel::Command::ActiveAction);
    EXPECT_EQ(Describe(table.lists[1], table.lists[1].size() - 1), "End 200 Win");
}

}  // namespace

TEST(Bets, TheRestakeAndTheRoomLeftFollowTheTablesLimit) {
    TableFixture table;
    // Large enough that the table's limit, not the balance, decides how much room is left.
    table.SetBalance(1000000);
    const std::int64_t limit = table.gameData.CurrentTable().Max;
    // Also keeps limit - 10 positive for the restake below.
    ASSERT_GT(limit, 10) << "the quick-play table sets a limit";
    int failures = 0;
    table.controller->OnReBetFail.Subscribe([&] { ++failures; });
    EXPECT_EQ(table.controller->BetRoom(), limit);
    // Refused by the limit alone and not cut down to it: the bet stays at zero.
    table.controller->RebetAfterEndGame(limit + 10);
    EXPECT_EQ(failures, 1) << "one chip past the limit";
    EXPECT_EQ(table.controller->NormalBet(), 0);
    table.controller->RebetAfterEndGame(limit - 10);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(table.controller->BetRoom(), 10);
    table.controller->AddBet(10);
    EXPECT_EQ(table.controller->BetRoom(), 0) << "exactly at the limit";
}
