#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"

using namespace Engine;

namespace {

// One raise of an event with as many listeners as the argument, each doing a little work: a
// button's click, or the round controller handing a command list to the table.
void RaiseToListeners(benchmark::State& state) {
    Event<int> event;
    std::vector<int> sums(static_cast<std::size_t>(state.range(0)));
    for (int& sum : sums) event.Subscribe([&sum](int value) { sum += value; });
    for (auto _ : state) {
        event.Raise(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sums.data());
}
BENCHMARK(RaiseToListeners)->Arg(1)->Arg(4)->Arg(16);

// A listener that comes and goes among as many others as the argument, as a screen's
// controller subscribes in Start and unsubscribes when it is destroyed.
void SubscribeAndUnsubscribe(benchmark::State& state) {
    Event<int> event;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](int value) { sum += value; });
    for (auto _ : state) {
        EventToken token = event.Subscribe([&sum](int value) { sum -= value; });
        event.Unsubscribe(token);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(SubscribeAndUnsubscribe)->Arg(1)->Arg(16);

}  // namespace
