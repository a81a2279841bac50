// `blackjack simulate`: plays many rounds on the real round controller and reports what the
// rule weights give. The work is in simulator/; this file only reads the options.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sstream>

#include "app/CommandRegistry.h"
#include "app/CommonOptions.h"
#include "app/OptionChecks.h"
#include "engine/core/Log.h"
#include "simulator/Simulator.h"

namespace {

struct SimulateArguments {
    App::CommonOptions common;  // taken like every command's; the rounds keep their saves in memory
    SimulationOptions options;
    // Raw text of --weights; when empty, the weights in options stay as they are.
    std::string weights;
    std::string strategy = "basic";
    // Copied into options only when --seed was given, so an unseeded run keeps the default there.
    std::uint64_t seed = 0;
    bool json = false;
};

// Reads three numbers separated by commas, such as 10,80,10. The fields are written while reading,
// so after a false return the contents of weights must not be used.
bool ParseWeights(const std::string& text, BlackJackLogicSetting& weights) {
    std::istringstream in(text);
    char comma1 = 0, comma2 = 0;
    in >> weights.PercentDealerWin >> comma1 >> weights.PercentNormalGame >> comma2 >>
        weights.PercentPlayerWin;
    // The stream has to be good before peek looks for leftovers: 10,80,10 ends there, while
    // 10,80,10, still holds a comma and is refused.
    return in && comma1 == ',' && comma2 == ',' && in.peek() == EOF && weights.PercentDealerWin >= 0 &&
           weights.PercentNormalGame >= 0 && weights.PercentPlayerWin >= 0;
}

std::atomic<bool> g_interrupted{false};  // set by Ctrl-C

// Why the rounds asked for cannot be played, or empty. Each thread counts its rounds in the
// game's statistics record, whose counters are 32-bit, and stakes them all from one balance.
std::string RefuseRounds(const SimulationOptions& options) {
    // At least 1, because the next line divides by it.
    const int threads = std::max(options.threads, 1);
    // The load of the busiest thread, rounded up: 10 rounds on 4 threads give 2 + 1 = 3. Adding
    // threads - 1 before dividing would overflow for the largest --rounds the option accepts.
    const std::int64_t perThread = options.rounds / threads + (options.rounds % threads != 0 ? 1 : 0);
    const std::int64_t counted = std::numeric_limits<std::int32_t>::max();
    if (perThread > counted)
        return "--rounds " + std::to_string(options.rounds) + " is more than the statistics count: at most " +
               std::to_string(counted) + " rounds per thread (--threads " + std::to_string(threads) + ")";
    // The most a round stakes: a split with both hands doubled, the insurance and the side bet.
    const std::int64_t perRound = options.bet * 5 + options.sideBet;
    // Half the 64-bit range, so a balance that starts there has as much room to grow as to shrink.
    const std::int64_t balance = std::numeric_limits<std::int64_t>::max() / 2;
    // Dividing avoids the overflow that perThread * perRound could cause. The option's range keeps
    // bet at 1 or more, so perRound is never 0, and the check above keeps perThread + 1 small. At
    // a bet of 2^40 without a side bet, balance / perRound is 838860, so 838859 rounds per thread
    // pass, the same limit the message names.
    if (perThread + 1 > balance / perRound)
        return "--rounds " + std::to_string(options.rounds) + " at a bet of " + std::to_string(options.bet) +
               " stakes more chips than a balance holds: at most " + std::to_string(balance / perRound - 1) +
               " rounds per thread";
    return {};
}

// One line on a terminal, rewritten in place: the rounds so far and the time left at this pace.
void ShowProgress(std::int64_t played, std::int64_t rounds, double seconds) {
    // Assumes the pace so far holds: 250 of 1000 rounds in 10 s leave 10 * 750 / 250 = 30 s. With
    // nothing played there is no pace, and the division would be by zero.
    const double left =
        played > 0 ? seconds * static_cast<double>(rounds - played) / static_cast<double>(played) : 0;
    // Fractions of a second are dropped: 95.4 s becomes 1 min 35 s.
    const long long minutes = static_cast<long long>(left) / 60;
    const int rest = static_cast<int>(left) % 60;
    char eta[48];
    if (played == 0)
        std::snprintf(eta, sizeof eta, "time left not known yet");
    else if (left < 1)
        std::snprintf(eta, sizeof eta, "under a second left");
    else if (minutes > 0)
        std::snprintf(eta, sizeof eta, "about %lld min %02d s left", minutes, rest);
    else
        std::snprintf(eta, sizeof eta, "about %d s left", rest);
    // The carriage return goes back to the start of the line, and the trailing blanks cover the
    // end of a slightly longer previous text.
    std::fprintf(stderr, "\rsimulate: %lld of %lld rounds (%.1f %%), %s   ", static_cast<long long>(played),
                 static_cast<long long>(rounds),
                 100.0 * static_cast<double>(played) / static_cast<double>(rounds), eta);
    std::fflush(stderr);
}

// Checks everything that can be refused first, then installs the Ctrl-C handler, runs the rounds
// and prints the report. Exit codes are 0 for a run without violations, 1 with violations, 2 for
// refused arguments and 130 after Ctrl-C.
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
    if (const std::string refusal = RefuseRounds(options); !refusal.empty()) {
        std::fprintf(stderr, "blackjack simulate: %s\n", refusal.c_str());
        return 2;
    }
    // Asks the parser whether the option was present instead of testing the value for 0.
    if (command.count("--seed") > 0) options.seed = arguments.seed;
    // Per-round lines would swamp the report and cost more than the rounds themselves.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    bool progressShown = false;
    // Only for a terminal, so a redirected stderr is not filled with carriage returns. The
    // callback refers to locals of this function and must not be called after it returns.
    if (::isatty(STDERR_FILENO))
        options.progress = [&](std::int64_t played, double seconds) {
            ShowProgress(played, options.rounds, seconds);
            progressShown = true;
        };
    // Cleared before the handler is installed, so a Ctrl-C that arrives from then on is not lost.
    g_interrupted = false;
    options.stop = &g_interrupted;
    struct sigaction interrupt {};
    // A signal handler needs a plain function pointer, so the lambda captures nothing and the flag
    // sits at file level. It only sets the flag; the rounds are ended through options.stop.
    interrupt.sa_handler = [](int) { g_interrupted = true; };
    interrupt.sa_flags = SA_RESETHAND;  // a second Ctrl-C ends the program at once
    struct sigaction previous {};
    ::sigaction(SIGINT, &interrupt, &previous);
    const SimulationResult result = Simulator::Run(options);
    ::sigaction(SIGINT, &previous, nullptr);
    // The progress line ends without a newline, and the next output would otherwise continue on
    // it.
    if (progressShown) std::fputs("\n", stderr);
    if (g_interrupted)
        std::fprintf(stderr,
                     "blackjack simulate: interrupted after %lld of %lld rounds; the report covers those\n",
                     static_cast<long long>(result.rounds), static_cast<long long>(options.rounds));
    // The table and the JSON go to stdout, while progress and errors go to stderr, so the report
    // can be piped on its own.
    const std::string report =
        arguments.json ? Simulator::ToJson(options, result) + "\n" : Simulator::ToTable(options, result);
    std::fputs(report.c_str(), stdout);
    // 128 plus the number of SIGINT, 2, as shells report it. It comes before the violation check,
    // so an interrupted run gives 130 even if violations were found.
    if (g_interrupted) return 130;
    return result.violationCount == 0 ? 0 : 1;
}

const App::CommandRegistration registration{{
    "simulate",
    "Play many rounds on the real table rules and report the outcomes and the return to player",
    [](CLI::App& command) -> std::function<int()> {
        auto arguments = std::make_shared<SimulateArguments>();
        // Has to come before get_option, which throws for an option that has not been added yet.
        App::AddCommonOptions(command, arguments->common);
        command.get_option("--data-dir")
            ->description("Taken and left alone: the simulated rounds keep their saves in memory");
        command.add_option("--rounds", arguments->options.rounds, "Rounds to play")
            ->required()
            ->check(App::OptionChecks::Whole(1, std::numeric_limits<std::int64_t>::max()));
        command.add_option("--threads", arguments->options.threads, "Threads, each with its own table")
            ->check(CLI::Range(1, 1024));
        // The limit of 2^40 on both bets also keeps bet * 5 + sideBet in RefuseRounds far from
        // overflowing.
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
        command.add_option("--seed", arguments->seed, "Seed for a reproducible run")
            ->check(App::OptionChecks::Seed());
        command.add_flag("--json", arguments->json, "Print the report as one JSON object on the last line");
        command.add_flag("--check-invariants", arguments->options.checkInvariants,
                         "Also check that every round starts with every card of the shoe once");
        // The command is captured by reference for its option counts, so it must still exist when
        // the callback runs.
        return [arguments, &command] { return RunSimulate(*arguments, command); };
    },
}};

}  // namespace
