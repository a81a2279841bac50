// A seeded run reports exactly what it reported before any change to how fast the rounds are
// played: the reports in reports/ were written by `blackjack simulate --json` with the same
// options, and everything in them but the speed must come out the same, figure for figure.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/resources/AssetsFolder.h"
#include "simulator/Simulator.h"

namespace {

// One row of kRuns. The test copies every field but `name` into SimulationOptions, so a row has to
// repeat the options its report was written with.
struct SeededRun {
    const char* name;  // of the report file
    std::int64_t rounds;
    std::uint64_t seed;
    int threads;
    Strategy::Kind strategy;
    bool levelMode;
    std::int64_t bet;
    std::int64_t sideBet;
    bool checkInvariants;
    std::optional<BlackJackLogicSetting> weights;
};

BlackJackLogicSetting Weights(int dealerWin, int normalGame, int playerWin) {
    BlackJackLogicSetting weights;
    weights.PercentDealerWin = dealerWin;
    weights.PercentNormalGame = normalGame;
    weights.PercentPlayerWin = playerWin;
    return weights;
}

// The rounds need not divide evenly among the threads: 30001 on 3 threads leaves a remainder of 1,
// while the other rows split exactly.
const SeededRun kRuns[] = {
    {"steered", 20000, 7, 1, Strategy::Kind::Basic, false, 100, 0, false, std::nullopt},
    {"level-mode", 20000, 7, 1, Strategy::Kind::Basic, true, 100, 0, false, std::nullopt},
    {"random-side-bet", 30001, 11, 3, Strategy::Kind::Random, false, 100, 25, true, std::nullopt},
    {"never-bust-weights", 20000, 5, 2, Strategy::Kind::NeverBust, false, 250, 0, false, Weights(10, 30, 60)},
    {"dealer-mimic-level", 20000, 0, 4, Strategy::Kind::DealerMimic, true, 100, 10, false, std::nullopt},
};

// GoogleTest finds this by argument-dependent lookup and names the row in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const SeededRun& run, std::ostream* out) {
    *out << run.name;
}

// Takes its own copy, so the caller's report keeps the key. Erasing a key that an object lacks
// does nothing.
nlohmann::json WithoutSpeed(nlohmann::json report) {
    report.erase("rounds_per_second");
    return report;
}

class SeededReport : public ::testing::TestWithParam<SeededRun> {};

TEST_P(SeededReport, IsTheOneWrittenBefore) {
    const SeededRun& run = GetParam();
    Engine::AssetsFolder::Set(BJ_ASSETS_DIR);
    SimulationOptions options;
    options.rounds = run.rounds;
    options.seed = run.seed;
    options.threads = run.threads;
    options.strategy = run.strategy;
    options.levelMode = run.levelMode;
    options.bet = run.bet;
    options.sideBet = run.sideBet;
    options.checkInvariants = run.checkInvariants;
    options.weights = run.weights;
    // The text is parsed back so that both sides are compared as JSON values; key order and
    // spacing don't count.
    const nlohmann::json report =
        WithoutSpeed(nlohmann::json::parse(Simulator::ToJson(options, Simulator::Run(options))));

    std::ifstream file(std::string(BJ_SOURCE_DIR) + "/tests/simulator/reports/" + run.name + ".json");
    // Has to stop the test here, as parsing a stream that did not open would throw and hide the
    // file's name.
    ASSERT_TRUE(file) << run.name << ".json is missing";
    const nlohmann::json expected = WithoutSpeed(nlohmann::json::parse(file));
    EXPECT_EQ(report, expected) << "now:    " << report.dump() << "\nbefore: " << expected.dump();
}

// GoogleTest allows no hyphens in test names, so "random-side-bet" runs as "randomsidebet".
INSTANTIATE_TEST_SUITE_P(Runs, SeededReport, ::testing::ValuesIn(kRuns), [](const auto& run) {
    std::string name = run.param.name;
    std::erase(name, '-');
    return name;
});

}  // namespace
