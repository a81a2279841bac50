// Closing the window: the time from the end of its last frame to the end of its destruction
// (on SDL's dummy drivers unless a display and a sound device are set). After the first frame
// alone the audio output is not open yet; after the second it is, and closing it waits for the
// device's thread to play out its buffers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/SdlApplication.h"
#include "engine/scene/FrameLoop.h"

namespace {

void BM_WindowClose(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto frames = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = Engine::SdlApplication::Create({});
        if (!app) {
            state.SkipWithError("no window");
            break;
        }
        for (int i = 0; i < frames; ++i) app->RunOneFrame();
        state.ResumeTiming();
        app.reset();
    }
    Engine::FrameLoop::Reset();
}

}  // namespace

BENCHMARK(BM_WindowClose)->ArgName("frames")->Arg(1)->Arg(2)->Iterations(20)->Unit(benchmark::kMillisecond);
