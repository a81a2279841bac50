// Rounds per second of the real round controller on an in-memory data store.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Log.h"
#include "simulator/RoundSimulator.h"
#include "simulator/Simulator.h"

namespace {

SimulationOptions Options(std::int64_t rounds, int threads) {
    SimulationOptions options;
    options.rounds = rounds;
    options.threads = threads;
    options.seed = 1;
    options.strategy = Strategy::Kind::Basic;
    return options;
}

// One whole round on the simulator's path: bet, deal, the player's decisions, dealer play and
// settlement, the saves held until the end. Steered (0) and in level mode (1), where every
// card is the top card.
void BM_WholeRound(benchmark::State& state) {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    SimulationOptions options = Options(static_cast<std::int64_t>(state.max_iterations) + 1, 1);
    options.levelMode = state.range(0) == 1;
    RoundSimulator simulator(options, std::make_shared<Engine::DefaultRandomSource>(1));
    SimulationResult result;
    for (auto _ : state) benchmark::DoNotOptimize(simulator.PlayRound(result));
    state.SetItemsProcessed(state.iterations());
    if (result.violationCount != 0) state.SkipWithError(result.violations.front().c_str());
}
BENCHMARK(BM_WholeRound)->ArgName("level_mode")->Arg(0)->Arg(1);

// The simulator's throughput with 1 thread and with every core, each thread its own table.
void BM_SimulatorRounds(benchmark::State& state) {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    const int threads = static_cast<int>(state.range(0));
    const std::int64_t rounds = 200000LL * threads;
    double roundsPerSecond = 0;
    for (auto _ : state) {
        const SimulationResult result = Simulator::Run(Options(rounds, threads));
        roundsPerSecond = result.RoundsPerSecond();
        if (result.violationCount != 0) state.SkipWithError(result.violations.front().c_str());
    }
    state.counters["rounds_per_second"] = roundsPerSecond;
    state.counters["per_thread"] = roundsPerSecond / threads;
}
BENCHMARK(BM_SimulatorRounds)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
