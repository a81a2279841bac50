// Frame time at the table while rounds are played: the real table scene, a player who bets,
// deals, hits below 15 and stands otherwise, declines insurance and takes the free chips when
// out of money. Each sample is one frame: the scene update (routines, tweens, pointer routing)
// and the drawing.
//
// Headless: wall time of update + software rendering at phone resolution.
// Window: the real SDL window (run it under Xvfb); the process's CPU time for the frame, which
// leaves out the sleep to the 60 Hz cap but keeps the work of presenting the frame, also on
// the threads of a software OpenGL driver. Skipped when there is no display.
//
// Counters: median and 99th percentile of the sampled frames (wall or process time, and the
// main thread's CPU time), and the rounds dealt while sampling.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/backend/SdlApplication.h"
#include "engine/core/Random.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MemoryDataFolder.h"
#include "engine/ui/Button.h"
#include "profile/GameDataWiring.h"
#include "services/SingletonRegistry.h"
#include "table/MainGameUI.h"

namespace {

constexpr int _FRAMES = 3600;  // one minute of play at 60 Hz

class Player {
public:
    explicit Player(Engine::Application& app) : _app(app) {}

    // Acts once the command player is idle.
    void Act() {
        if (_dealing && !Shown("Canvas/DealButton")) {
            ++_rounds;
            _dealing = false;
        }
        auto* table = Engine::SceneManager::FindObjectOfType<MainGameUI>();
        if (!table || table->RunningPlaybacks() > 0) return;
        for (const char* answer :
             {"Canvas/Dialogs/DailyRewardDialog/Panel/OkButton",
              "Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip/ContinueButton",
              "Canvas/Dialogs/InsuranceDialog/Panel/NoButton", "Canvas/Dialogs/RatingDialog/Panel/NoButton"})
            if (TapIfShown(answer)) return;
        if (Shown("Canvas/Bottom/ActionGroup")) {
            GameController& round = table->Controller();
            const bool hit = round.GetScore(Seat::Player_1, round.CurrentPlayerSlot()) < 15;
            if (hit && TapIfShown("Canvas/Bottom/ActionGroup/HitButton")) return;
            TapIfShown("Canvas/Bottom/ActionGroup/StandButton");
            return;
        }
        if (TapIfShown("Canvas/DealButton")) {
            _dealing = true;
            return;
        }
        TapIfShown("Canvas/Bottom/ChipPanel/Spot2");
    }
    // Rounds whose deal was seen to start.
    int Rounds() const { return _rounds; }

private:
    static Engine::Node* Find(const char* path) { return Engine::SceneManager::FindNode(path); }
    static bool Shown(const char* path) {
        Engine::Node* node = Find(path);
        return node && node->ActiveInHierarchy();
    }
    bool TapIfShown(const char* path) {
        Engine::Node* node = Find(path);
        if (!node || !node->ActiveInHierarchy()) return false;
        if (auto* button = node->GetComponent<Engine::Button>(); button && !button->IsInteractable())
            return false;
        const Engine::Vector2 at = Engine::RectTransformUtility::ScreenCenterOf(*node);
        _app.Events().PointerDown(at);
        _app.Events().PointerUp(at);
        return true;
    }

    Engine::Application& _app;
    bool _dealing = false;
    int _rounds = 0;
};

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(benchmark::State& state, const char* name, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    state.counters[std::string(name) + "_median_ms"] = samples[samples.size() / 2];
    state.counters[std::string(name) + "_p99_ms"] = samples[samples.size() * 99 / 100];
}

// Plays for `_FRAMES` frames with `frame` running one; the iteration time is `clock`'s, and the
// main thread's CPU time is reported beside it.
template <class Frame, class Clock>
void Sample(benchmark::State& state, Engine::Application& app, Frame frame, Clock clock, const char* name) {
    Player player(app);
    std::vector<double> samples;
    std::vector<double> thread;
    samples.reserve(_FRAMES);
    thread.reserve(_FRAMES);
    for (auto _ : state) {
        player.Act();
        const double start = clock();
        const double threadStart = ThreadCpuMs();
        frame();
        thread.push_back(ThreadCpuMs() - threadStart);
        const double spent = clock() - start;
        samples.push_back(spent);
        state.SetIterationTime(spent / 1e3);
    }
    Report(state, name, samples);
    Report(state, "thread", thread);
    state.counters["rounds"] = player.Rounds();
}

struct Session {
    Session()
        : folder(std::make_shared<Engine::MemoryDataFolder>()),
          random(std::make_shared<Engine::DefaultRandomSource>(7)) {
        GameDataWiring::Install();
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
    }
    ~Session() { TarnFramework::Singleton::SingletonRegistry::ResetAll(); }
    Engine::ScopedDataFolder folder;
    Engine::ScopedRandomSource random;
};

void BM_TableFrameHeadless(benchmark::State& state) {
    Session session;
    Engine::HeadlessApp app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    app.LoadScene("MainGameScene");
    app.Advance(1.0);
    Sample(
        state, app,
        [&app] {
            app.RunOneFrame();
            app.RenderFrame();
        },
        WallMs, "wall");
}

void BM_TableFrameWindow(benchmark::State& state) {
    Session session;
    auto app = Engine::SdlApplication::Create({"Blackjack bench", 540, 960});
    if (!app) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    Engine::SceneManager::LoadScene("MainGameScene");
    for (int i = 0; i < 60; ++i) app->RunOneFrame();
    Sample(
        state, *app, [&app] { app->RunOneFrame(); }, ProcessCpuMs, "process");
    Engine::FrameLoop::Reset();
}

BENCHMARK(BM_TableFrameHeadless)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Iterations(_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameWindow)->Iterations(_FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
