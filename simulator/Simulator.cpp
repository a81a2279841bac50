/*
 * Splits a run over worker threads, waits for them while reporting progress, merges their results
 * and formats the total as JSON or text. Each worker builds its own RoundSimulator and hands its
 * result over once, when its rounds are done. The workers and the waiting thread share only the
 * Progress block, the options and the result slots, all of which stay alive until the joins. Both
 * report functions only read the finished result, with the options supplying the labels and
 * deciding whether side-bet figures appear.
 */
#include "simulator/Simulator.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "simulator/RoundSimulator.h"

namespace {

// Indexed by the enum's numeric value, for JSON keys and table rows alike, so the order must
// follow DealCardLogic::Result; the names below follow GameResult in the same way.
constexpr const char* _OUTCOME_NAMES[] = {"DealerWin", "NormalGame", "PlayerWin"};
constexpr const char* _RESULT_NAMES[] = {"Win", "Lose", "Tie"};

constexpr auto _PROGRESS_EVERY = std::chrono::milliseconds(500);

// What the threads share with the one waiting for them.
struct Progress {
    // Atomic, so that counting a round takes no lock.
    std::atomic<std::int64_t> played{0};
    // Guards `running`. Changing the count outside it could slip between the waiter's test and its
    // sleep, and the wake-up would be lost until the next timeout.
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;  // threads not done yet
};

void RunThread(const SimulationOptions& options, std::uint64_t seed, std::int64_t rounds,
               SimulationResult& result, Progress& progress) {
    {
        // Counted apart and handed over at the end: the threads' results lie side by side, and
        // writing them at every round would have the threads fight over the cache lines between.
        SimulationResult own;
        // Declared after `own`, so it is destroyed first, and the inner block ends before the
        // count drops: the simulator's closing saves are over by the time the thread reports
        // itself done.
        RoundSimulator simulator(options, std::make_shared<Engine::DefaultRandomSource>(seed));
        simulator.Run(rounds, own, &progress.played);
        result = std::move(own);
    }
    std::lock_guard lock(progress.mutex);
    --progress.running;
    progress.finished.notify_all();
}

}  // namespace

// The odd multiplier gives different indexes different products modulo 2^64, so no two threads of
// a run share a seed. The + 1 keeps thread 0 from using the run's seed unchanged.
std::uint64_t Simulator::ThreadSeed(std::uint64_t seed, int index) {
    return seed ^ (0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(index + 1));
}

SimulationResult Simulator::Run(const SimulationOptions& options) {
    // At least one, since the share below divides by it.
    const int threads = std::max(options.threads, 1);
    std::uint64_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
    } else {
        // Each call yields 32 bits, so two calls fill the 64-bit seed.
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    // Sized before any thread starts and not resized afterwards, because the workers hold
    // references to its elements.
    std::vector<SimulationResult> results(static_cast<std::size_t>(threads));
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Progress progress;
    progress.running = threads;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The remainder goes to the first threads, one round each: 10 rounds on 4 threads become
        // 3, 3, 2 and 2.
        const std::int64_t share = options.rounds / threads + (t < options.rounds % threads ? 1 : 0);
        // std::thread copies its arguments, so what must be shared is passed through reference
        // wrappers.
        workers.emplace_back(RunThread, std::cref(options), ThreadSeed(seed, t), share,
                             std::ref(results[static_cast<std::size_t>(t)]), std::ref(progress));
    }
    for (;;) {
        {
            std::unique_lock lock(progress.mutex);
            // The count is tested before sleeping, so workers that have already finished are not
            // waited for. The call returns false on a timeout, which leads to a progress report;
            // true leaves the loop without a last one.
            if (progress.finished.wait_for(lock, _PROGRESS_EVERY, [&] { return progress.running == 0; }))
                break;
        }
        // Runs with the mutex released, so a slow callback does not keep workers from finishing. A
        // relaxed load is enough for a figure that is only displayed.
        if (options.progress) options.progress(progress.played.load(std::memory_order_relaxed), seconds());
    }
    for (auto& worker : workers) worker.join();
    SimulationResult merged;
    for (const auto& result : results) merged.Merge(result);
    // Replaces the merged value with the time of the whole run, thread start and teardown
    // included.
    merged.seconds = seconds();
    return merged;
}

std::string Simulator::ToJson(const SimulationOptions& options, const SimulationResult& result) {
    // This JSON type keeps its keys sorted, so the output does not follow the order of the
    // assignments.
    nlohmann::json json;
    json["rounds"] = result.rounds;
    json["threads"] = std::max(options.threads, 1);
    json["strategy"] = Strategy::Name(options.strategy);
    json["bet"] = options.bet;
    json["level_mode"] = options.levelMode;
    // Left out when the seed came from entropy, as Run does not pass the drawn seed back.
    if (options.seed) json["seed"] = *options.seed;
    json["staked"] = result.staked;
    json["returned"] = result.returned;
    json["rtp"] = result.Rtp();
    const double half = result.RtpHalfWidth95();
    // A two-element array of fractions, not percentages: a return of 0.99 with a half-width of
    // 0.02 gives 0.97 and 1.01. The bounds are not clamped, so the lower one can fall below 0.
    json["rtp_ci95"] = {result.Rtp() - half, result.Rtp() + half};
    nlohmann::json outcomes, byOutcome, results;
    for (std::size_t o = 0; o < SimulationResult::_OUTCOMES; ++o) {
        outcomes[_OUTCOME_NAMES[o]] = result.Share(static_cast<DealCardLogic::Result>(o));
        nlohmann::json counts;
        for (std::size_t r = 0; r < SimulationResult::_RESULTS; ++r)
            counts[_RESULT_NAMES[r]] = result.resultsByOutcome[o][r];
        byOutcome[_OUTCOME_NAMES[o]] = counts;
    }
    for (std::size_t r = 0; r < SimulationResult::_RESULTS; ++r) {
        results[_RESULT_NAMES[r]] = result.Results(static_cast<GameResult>(r));
    }
    json["outcomes"] = outcomes;
    json["results"] = results;
    json["results_by_outcome"] = byOutcome;
    json["blackjacks"] = result.blackjacks;
    json["busts"] = result.busts;
    json["splits"] = result.splits;
    json["doubles"] = result.doubles;
    json["surrenders"] = result.surrenders;
    json["insurance_taken"] = result.insuranceTaken;
    json["insurance_won"] = result.insuranceWon;
    // Readers of the JSON must treat these keys as optional.
    if (options.sideBet > 0) {
        json["side_bet"] = options.sideBet;
        json["side_staked"] = result.sideStaked;
        json["side_returned"] = result.sideReturned;
        json["side_pairs_won"] = result.sidePairsWon;
        json["side_rtp"] = result.SideRtp();
    }
    json["violations"] = result.violationCount;
    json["violation_examples"] = result.violations;
    // The only timing figure: everything else is reproducible from the seed.
    json["rounds_per_second"] = result.RoundsPerSecond();
    return json.dump();
}

std::string Simulator::ToTable(const SimulationOptions& options, const SimulationResult& result) {
    std::string out;
    char line[256];
    // Each call is cut at 255 characters by the buffer. The violation messages at the end are
    // appended directly and so keep their full length.
    const auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    const std::string sideBet = options.sideBet > 0 ? ", side bet " + std::to_string(options.sideBet) : "";
    // The name is a string_view, which need not end in a null character, so it is copied into a
    // string for %s; the temporary lives until the call is over. The casts match %lld on platforms
    // where int64_t is not long long.
    add("%-22s %lld (%d thread(s), strategy %s, bet %lld%s%s)\n", "rounds",
        static_cast<long long>(result.rounds), std::max(options.threads, 1),
        std::string(Strategy::Name(options.strategy)).c_str(), static_cast<long long>(options.bet),
        sideBet.c_str(), options.levelMode ? ", level mode" : "");
    add("%-22s %12s %10s %10s %10s\n", "target outcome", "share", "wins", "losses", "pushes");
    for (std::size_t o = 0; o < SimulationResult::_OUTCOMES; ++o) {
        const auto& counts = result.resultsByOutcome[o];
        // Two spaces and a 20-wide name fill the same 22 columns as the unindented rows. The
        // counts are read in the order Win, Lose, Tie, to match the heading.
        add("  %-20s %11.3f%% %10lld %10lld %10lld\n", _OUTCOME_NAMES[o],
            100.0 * result.Share(static_cast<DealCardLogic::Result>(o)), static_cast<long long>(counts[0]),
            static_cast<long long>(counts[1]), static_cast<long long>(counts[2]));
    }
    add("  %-20s %12s %10lld %10lld %10lld\n", "all", "",
        static_cast<long long>(result.Results(GameResult::Win)),
        static_cast<long long>(result.Results(GameResult::Lose)),
        static_cast<long long>(result.Results(GameResult::Tie)));
    const auto count = [&](const char* name, std::int64_t value) {
        add("%-22s %lld\n", name, static_cast<long long>(value));
    };
    count("blackjacks", result.blackjacks);
    count("busts", result.busts);
    count("splits", result.splits);
    count("doubles", result.doubles);
    count("surrenders", result.surrenders);
    count("insurance taken", result.insuranceTaken);
    count("insurance won", result.insuranceWon);
    count("chips staked", result.staked);
    count("chips returned", result.returned);
    const double half = result.RtpHalfWidth95();
    add("%-22s %.4f%% (95%% CI %.4f%% .. %.4f%%)\n", "return to player", 100 * result.Rtp(),
        100 * (result.Rtp() - half), 100 * (result.Rtp() + half));
    if (options.sideBet > 0) {
        count("side pairs won", result.sidePairsWon);
        count("side chips staked", result.sideStaked);
        count("side chips returned", result.sideReturned);
        add("%-22s %.4f%%\n", "side return to player", 100 * result.SideRtp());
    }
    add("%-22s %.0f\n", "rounds per second", result.RoundsPerSecond());
    count("invariant violations", result.violationCount);
    for (const auto& message : result.violations) out += "  " + message + "\n";
    return out;
}
