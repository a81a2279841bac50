// Closing the window: the time from the end of its last frame to the end of its destruction,
// with the mixer open (on SDL's dummy drivers unless a display and a sound device are set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/SdlApplication.h"
#include "engine/scene/FrameLoop.h"

namespace {

void BM_WindowClose(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = Engine::SdlApplication::Create({});
        if (!app) {
            state.SkipWithError("no window");
            break;
        }
        app->RunOneFrame();
        state.ResumeTiming();
        app.reset();
    }
    Engine::FrameLoop::Reset();
}

}  // namespace

BENCHMARK(BM_WindowClose)->Iterations(20)->Unit(benchmark::kMillisecond);
