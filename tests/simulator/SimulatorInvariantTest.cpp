// The simulator's invariant checks catch the faults they are meant to catch: a shoe that lost
// or doubled a card, chips that appear from nowhere, a balance below 0. The invariant run in CI
// is only worth something if these fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simulator/RoundSimulator.h"

namespace {

struct Tamper {
    const char* name;
    std::function<void(RoundSimulator&)> apply;  // done to the table between two rounds
    bool duringRound;                            // done when the round's last list is handed over instead
    const char* reported;
};

const Tamper kTampers[] = {
    {"ACardLeftTheShoe", [](RoundSimulator& s) { s.Controller().GetDeck().GetCards().erase(17); }, false,
     "a round started with 311 cards in the shoe"},
    {"ACardIsInTheShoeTwice",
     [](RoundSimulator& s) {
         CardList& cards = s.Controller().GetDeck().GetCards();
         cards[5] = cards[6];
     },
     false, "a round started with 312 cards in the shoe, some twice"},
    {"ChipsFromNowhere", [](RoundSimulator& s) { s.GameData().AddCoin(7); }, true, "chips not conserved"},
    {"ANegativeBalance", [](RoundSimulator& s) { s.GameData().Player().Coin = -5; }, true,
     "the balance fell below 0"},
};

void PrintTo(const Tamper& tamper, std::ostream* out) {
    *out << tamper.name;
}

class SimulatorInvariant : public ::testing::TestWithParam<Tamper> {};

TEST_P(SimulatorInvariant, IsReported) {
    SimulationOptions options;
    options.rounds = 10;
    options.seed = 3;
    options.strategy = Strategy::Kind::Random;
    options.checkInvariants = true;
    RoundSimulator simulator(options, std::make_shared<Engine::DefaultRandomSource>(3));
    SimulationResult result;
    ASSERT_TRUE(simulator.PlayRound(result));
    ASSERT_EQ(result.violationCount, 0) << "an untouched round is clean";

    bool done = false;
    if (GetParam().duringRound) {
        // On the list that ends the round, after the simulator has read it.
        simulator.Controller().OnPerformCommand.Subscribe([&](const GameCommandList& list) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list.KindAt(i) == GameCommandModel::Command::EndGame && !std::exchange(done, true))
                    GetParam().apply(simulator);
            }
        });
    } else {
        GetParam().apply(simulator);
    }
    simulator.PlayRound(result);
    ASSERT_GE(result.violationCount, 1);
    const bool found =
        std::any_of(result.violations.begin(), result.violations.end(),
                    [](const std::string& v) { return v.find(GetParam().reported) != std::string::npos; });
    EXPECT_TRUE(found) << ::testing::PrintToString(result.violations);
}

INSTANTIATE_TEST_SUITE_P(Faults, SimulatorInvariant, ::testing::ValuesIn(kTampers),
                         [](const auto& param) { return std::string(param.param.name); });

SimulationResult RunSeeded(std::int64_t sideBet) {
    SimulationOptions options;
    options.rounds = 3000;
    options.seed = 5;
    options.sideBet = sideBet;
    options.weights = BlackJackLogicSetting{1, 1, 1};
    options.checkInvariants = true;
    RoundSimulator simulator(options, std::make_shared<Engine::DefaultRandomSource>(5));
    SimulationResult result;
    simulator.Run(options.rounds, result);
    return result;
}

TEST(SimulatorSideBet, KeepsChipsConservedAndLeavesTheMainGameAsItWas) {
    const SimulationResult plain = RunSeeded(0);
    const SimulationResult side = RunSeeded(10);
    EXPECT_EQ(side.violationCount, 0) << ::testing::PrintToString(side.violations);
    EXPECT_EQ(side.rounds, 3000);
    EXPECT_EQ(side.sideStaked, 30000);
    // About one opening in thirteen is a pair; each pays 60, 110 or 310 on a stake of 10.
    EXPECT_GT(side.sidePairsWon, 100);
    EXPECT_GE(side.sideReturned, 60 * side.sidePairsWon);
    EXPECT_LE(side.sideReturned, 310 * side.sidePairsWon);
    EXPECT_EQ(side.sideReturned % 10, 0);
    // The same seed deals the same rounds: the side bet steers nothing and is counted apart.
    EXPECT_EQ(side.staked, plain.staked);
    EXPECT_EQ(side.returned, plain.returned);
    EXPECT_EQ(side.resultsByOutcome, plain.resultsByOutcome);
    EXPECT_EQ(plain.sideStaked + plain.sideReturned + plain.sidePairsWon, 0);
}

}  // namespace
