// `blackjack simulate`: plays many rounds on the real round controller and reports what the
// rule weights give. The work is in simulator/; this file only reads the options.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <sstream>

#include "app/CommandRegistry.h"
#include "engine/core/Log.h"
#include "simulator/Simulator.h"

namespace {

struct SimulateArguments {
    SimulationOptions options;
    std::string weights;
    std::string strategy = "basic";
    std::uint64_t seed = 0;
    bool json = false;
};

bool ParseWeights(const std::string& text, BlackJackLogicSetting& weights) {
    std::istringstream in(text);
    char comma1 = 0, comma2 = 0;
    in >> weights.PercentDealerWin >> comma1 >> weights.PercentNormalGame >> comma2 >>
        weights.PercentPlayerWin;
    return in && comma1 == ',' && comma2 == ',' && in.peek() == EOF && weights.PercentDealerWin >= 0 &&
           weights.PercentNormalGame >= 0 && weights.PercentPlayerWin >= 0;
}

int RunSimulate(SimulateArguments& arguments, CLI::App& command) {
    SimulationOptions& options = arguments.options;
    if (!Strategy::Parse(arguments.strategy, options.strategy)) {
        std::fprintf(stderr, "blackjack simulate: unknown strategy '%s'\n", arguments.strategy.c_str());
        return 2;
    }
    if (!arguments.weights.empty()) {
        BlackJackLogicSetting weights;
        if (!ParseWeights(arguments.weights, weights)) {
            std::fprintf(stderr,
                         "blackjack simulate: --weights needs three whole numbers of 0 or more, as D,N,P\n");
            return 2;
        }
        options.weights = weights;
    }
    if (command.count("--seed") > 0) options.seed = arguments.seed;
    // Per-round lines would swamp the report and cost more than the rounds themselves.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    const SimulationResult result = Simulator::Run(options);
    const std::string report =
        arguments.json ? Simulator::ToJson(options, result) + "\n" : Simulator::ToTable(options, result);
    std::fputs(report.c_str(), stdout);
    return result.violationCount == 0 ? 0 : 1;
}

// The rounds keep their saves in memory, so the command takes no --data-dir.
const App::CommandRegistration registration{{
    "simulate",
    "Play many rounds on the real table rules and report the outcomes and the return to player",
    [](CLI::App& command) -> std::function<int()> {
        auto arguments = std::make_shared<SimulateArguments>();
        command.add_option("--rounds", arguments->options.rounds, "Rounds to play")
            ->required()
            ->check(CLI::PositiveNumber);
        command.add_option("--threads", arguments->options.threads, "Threads, each with its own table")
            ->check(CLI::Range(1, 1024));
        command.add_option("--bet", arguments->options.bet, "Main bet of every round, in chips")
            ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 40));
        command
            .add_option("--side-bet", arguments->options.sideBet,
                        "Pairs side bet of every round, in chips (default 0: none)")
            ->check(CLI::Range(std::int64_t{0}, std::int64_t{1} << 40));
        command.add_option(
            "--weights", arguments->weights,
            "Weights of the target outcomes DealerWin,NormalGame,PlayerWin (default: the asset's)");
        command.add_flag("--level-mode", arguments->options.levelMode, "Play every round as in level mode");
        command.add_option("--strategy", arguments->strategy, "basic, never-bust, dealer-mimic or random");
        command.add_option("--seed", arguments->seed, "Seed for a reproducible run");
        command.add_flag("--json", arguments->json, "Print the report as one JSON object on the last line");
        command.add_flag("--check-invariants", arguments->options.checkInvariants,
                         "Also check that every round starts with every card of the shoe once");
        return [arguments, &command] { return RunSimulate(*arguments, command); };
    },
}};

}  // namespace
