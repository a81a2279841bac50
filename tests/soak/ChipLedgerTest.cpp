/*
 * Plays short chip sessions on a ChipLedger and compares the fault it reports, if there is one,
 * with the expected text. Between rounds a session hands over the balance and the stakes through
 * Observe; a round is opened with BeginRound, told what it takes and pays through AddWager and
 * AddReturn, and closed with EndRound or AbandonRound. The table's rows share one test body, which
 * gives each a fresh ledger, so no row depends on another. Two separate tests cover the counters
 * and a ledger that was given no starting amount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/soak/ChipLedger.h"

namespace Soak {
namespace {

// Every session starts with 1000 chips on the balance and nothing staked; the table pays
// rewards of 500 and 1000.
ChipLedger Started() {
    // The listed rewards are the amounts by which the total may grow between rounds. Rebase fixes
    // the starting total at 1000, so that even the first Observe has something to be compared
    // with.
    ChipLedger ledger({500, 1000});
    ledger.Rebase(1000, 0);
    return ledger;
}

struct Case {
    const char* name;
    // Plays a session on the ledger and returns the first fault it reported.
    std::function<std::optional<std::string>(ChipLedger&)> play;
    const char* fault;  // a part of the expected fault; nullptr: none
};

// The calls in a braced list run from left to right, so the ledger sees the steps in the order
// written. They have all run before this function looks at the results: an early fault does not
// stop the later steps, but it is the one returned.
std::optional<std::string> First(std::initializer_list<std::optional<std::string>> faults) {
    for (const auto& fault : faults)
        if (fault) return fault;
    return std::nullopt;
}

class ChipLedgerCases : public testing::TestWithParam<Case> {};

TEST_P(ChipLedgerCases, FindsWhatAppearedOrVanished) {
    ChipLedger ledger = Started();
    const auto fault = GetParam().play(ledger);
    // Kept apart because a null `fault` must not reach find(), which needs a real string.
    if (GetParam().fault == nullptr) {
        EXPECT_EQ(fault, std::nullopt);
    } else {
        ASSERT_TRUE(fault.has_value());
        EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
    }
}

// Amounts are written as (balance, stakes), and their sum is what the player owns. NegativeBalance
// uses -5 and 1005, which still add up to 1000, so only the sign of the balance can give it away.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ChipLedgerCases,
    testing::Values(Case{"BetsPlacedAndTakenBack",
                         [](ChipLedger& l) {
                             // Chips only move between balance and stakes: 900 + 100, 850 + 150
                             // and 1000 + 0 are all 1000.
                             return First({l.Observe(900, 100), l.Observe(850, 150), l.Observe(1000, 0)});
                         },
                         nullptr},
                    Case{"ChipLostFromTheTray",
                         [](ChipLedger& l) {
                             // The balance stays at 900 while the stakes drop to 90, so the total
                             // is 990, 10 short of 1000.
                             return First({l.Observe(900, 100), l.Observe(900, 90)});
                         },
                         "10 chips vanished between rounds"},
                    Case{"ChipGivenBackTwice",
                         [](ChipLedger& l) {
                             // 1100 + 0 is 100 more than before, and 100 is not one of the
                             // rewards.
                             return First({l.Observe(900, 100), l.Observe(1100, 0)});
                         },
                         "100 chips appeared between rounds"},
                    Case{"RewardsOfTheTable",
                         [](ChipLedger& l) {
                             // The total grows by 500 and then by 1000, each a listed reward.
                             return First({l.Observe(1500, 0), l.Observe(2500, 0)});
                         },
                         nullptr},
                    Case{"NegativeBalance", [](ChipLedger& l) { return l.Observe(-5, 1005); },
                         "the balance is negative"},
                    // 100 staked, doubled (100 more), won: 400 back; the next round's 100 is re-staked.
                    Case{"DoubledWinRestaked",
                         [](ChipLedger& l) {
                             // The stake has to be observed before BeginRound, since the round
                             // takes what is staked at that point. Here it takes 100 + 100 and
                             // pays 400: 1000 - 200 + 400 = 1200, and the next stake splits that
                             // into 1100 + 100.
                             auto before = l.Observe(900, 100);
                             l.BeginRound();
                             l.AddWager(100);
                             l.AddReturn(400);
                             return First({before, l.EndRound(1200, 0), l.Observe(1100, 100)});
                         },
                         nullptr},
                    Case{"RoundPaidMoreThanItSaid",
                         [](ChipLedger& l) {
                             // 1000 - 100 + 200 makes 1100, so a balance of 1150 is 50 more than
                             // the round announced.
                             auto before = l.Observe(900, 100);
                             l.BeginRound();
                             l.AddReturn(200);
                             return First({before, l.EndRound(1150, 0)});
                         },
                         "should own 1100 but owns 1150"},
                    Case{"WagerDebitedTwice",
                         [](ChipLedger& l) {
                             // The round takes 100 + 50 and pays nothing, which should leave 850;
                             // 800 means that the 50 went twice.
                             auto before = l.Observe(900, 100);
                             l.BeginRound();
                             l.AddWager(50);  // insurance
                             return First({before, l.EndRound(800, 0)});
                         },
                         "took 150 chips and paid 0 chips"},
                    // Leaving stands the hand: the round ends like any other, here a push.
                    Case{"LeftMidRoundStood",
                         [](ChipLedger& l) {
                             // The push gives the 100 back: 1000 - 100 + 100 = 1000.
                             auto before = l.Observe(900, 100);
                             l.BeginRound();
                             l.AddReturn(100);
                             return First({before, l.EndRound(1000, 0)});
                         },
                         nullptr},
                    // Whatever it gave back, a table gone with its round open is a fault.
                    Case{"LeftMidRoundRefunded",
                         [](ChipLedger& l) {
                             // The full 1000 is back, so the amounts alone would show nothing; the
                             // open round is the fault.
                             auto before = l.Observe(900, 100);
                             l.BeginRound();
                             return First({before, l.AbandonRound(1000, 0)});
                         },
                         "the table went away with a round that took 100 chips still open"},
                    Case{"LeftMidRoundStakeKept",
                         [](ChipLedger& l) {
                             // 900 is also what a lost round would leave, yet the round was never
                             // ended.
                             auto before = l.Observe(900, 100);
                             l.BeginRound();
                             return First({before, l.AbandonRound(900, 0)});
                         },
                         "the table went away with a round"}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The step from 1000 to 1500 counts as one reward of 500. The round then takes the 100 staked and
// returns nothing, so 1400 is a plain loss and not a fault.
TEST(ChipLedger, CountsRewardsAndRounds) {
    ChipLedger ledger = Started();
    EXPECT_EQ(ledger.Observe(1500, 0), std::nullopt);
    EXPECT_EQ(ledger.Observe(1400, 100), std::nullopt);
    ledger.BeginRound();
    EXPECT_TRUE(ledger.InRound());
    EXPECT_EQ(ledger.EndRound(1400, 0), std::nullopt);
    EXPECT_FALSE(ledger.InRound());
    EXPECT_EQ(ledger.Rewards(), 500);
    EXPECT_EQ(ledger.RewardCount(), 1);
    EXPECT_EQ(ledger.Rounds(), 1);
    EXPECT_EQ(ledger.Owned(), 1400);
}

// Without Rebase the first total, 7000, becomes the base whatever its size. From then on
// differences count: 6990 is 10 short.
TEST(ChipLedger, FirstObservationStartsTheCount) {
    ChipLedger ledger({500});
    EXPECT_FALSE(ledger.Started());
    EXPECT_EQ(ledger.Observe(7000, 0), std::nullopt);
    EXPECT_TRUE(ledger.Started());
    EXPECT_EQ(ledger.Observe(6990, 0), "10 chips vanished between rounds (balance 6990, stakes 0)");
}

}  // namespace
}  // namespace Soak
