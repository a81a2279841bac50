// Over many simulated rounds on the real controller, the target outcomes come up in
// proportion to their weights; in level mode every round is a normal game.
#include <gtest/gtest.h>

#include "simulator/Simulator.h"

namespace {

SimulationOptions Options(bool levelMode) {
    SimulationOptions options;
    options.rounds = 100000;
    options.threads = 2;
    options.seed = 12345;
    options.strategy = Strategy::Kind::Random;
    options.levelMode = levelMode;
    BlackJackLogicSetting weights;
    weights.PercentDealerWin = 30;
    weights.PercentNormalGame = 40;
    weights.PercentPlayerWin = 30;
    options.weights = weights;
    return options;
}

// One standard deviation of a share near 0.3 over 100,000 rounds is 0.0015; a tolerance of
// 0.01 is more than six of them, so the test fails only on a real bias.
TEST(OutcomeShare, FollowsTheWeights) {
    const SimulationResult result = Simulator::Run(Options(false));
    EXPECT_EQ(result.violationCount, 0) << (result.violations.empty() ? "" : result.violations.front());
    EXPECT_EQ(result.rounds, 100000);
    EXPECT_NEAR(result.Share(DealCardLogic::Result::DealerWin), 0.30, 0.01);
    EXPECT_NEAR(result.Share(DealCardLogic::Result::NormalGame), 0.40, 0.01);
    EXPECT_NEAR(result.Share(DealCardLogic::Result::PlayerWin), 0.30, 0.01);
    // The steering works: the dealer wins most rounds meant for it, the player most of its own.
    const auto& dealer = result.resultsByOutcome[0];
    const auto& player = result.resultsByOutcome[2];
    EXPECT_GT(dealer[1], dealer[0]);
    EXPECT_GT(player[0], player[1]);
}

TEST(OutcomeShare, LevelModeIsAlwaysANormalGame) {
    const SimulationResult result = Simulator::Run(Options(true));
    EXPECT_EQ(result.violationCount, 0);
    EXPECT_EQ(result.outcomes[1], 100000);
}

TEST(Simulator, SeededRunsAreReproducible) {
    SimulationOptions options = Options(false);
    options.rounds = 5000;
    options.threads = 3;
    const SimulationResult a = Simulator::Run(options);
    const SimulationResult b = Simulator::Run(options);
    EXPECT_EQ(a.returned, b.returned);
    EXPECT_EQ(a.staked, b.staked);
    EXPECT_EQ(a.outcomes, b.outcomes);
    EXPECT_EQ(a.resultsByOutcome, b.resultsByOutcome);
}

}  // namespace
