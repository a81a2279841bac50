// Time from asking for a scene to its first drawn frame, going back and forth between scenes as
// a player does (menu, table, menu, level list, ...). Headless, at phone resolution and at the
// soak's: the load, one update and one software-drawn frame, which waits for every picture it
// shows.
//
// The first visit of each scene is left out: it decodes everything; the samples are the
// returns, which show what the sprite cache keeps between scenes. The arguments are the
// screen's width and height in pixels and the sprite cache's budget, in MB at one pixel per
// unit; the counter "resident MB" is the process's resident memory after the tour.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MemoryDataFolder.h"
#include "profile/GameDataWiring.h"
#include "services/SingletonRegistry.h"

namespace {

constexpr std::array _TOUR = {"MenuScene", "MainGameScene", "MenuScene", "LevelScene",
                              "MenuScene", "SettingScene",  "MenuScene", "StatisticScene"};

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_SceneReturn(benchmark::State& state) {
    GameDataWiring::Install();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Resources::SetSpriteBudget(static_cast<std::size_t>(state.range(2)) << 20);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    {
        Engine::ScopedDataFolder folder(std::make_shared<Engine::MemoryDataFolder>());
        Engine::ScopedRandomSource random(std::make_shared<Engine::DefaultRandomSource>(7));
        Engine::HeadlessApp app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        auto visit = [&app](const char* scene) {
            app.LoadScene(scene);
            app.RunOneFrame();
            app.RenderFrame();
        };
        for (const char* scene : _TOUR) visit(scene);
        std::size_t next = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            visit(_TOUR[next]);
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            next = (next + 1) % _TOUR.size();
        }
        state.counters["resident MB"] = ResidentMb();
    }
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Resources::SetSpriteBudget(Engine::Resources::DefaultSpriteBudgetBytes);
    Engine::Resources::ClearCache();
}

BENCHMARK(BM_SceneReturn)
    ->ArgsProduct({{1080}, {1920}, {0, Engine::Resources::DefaultSpriteBudgetBytes >> 20, 64}})
    ->ArgsProduct({{540}, {960}, {0, Engine::Resources::DefaultSpriteBudgetBytes >> 20, 64}})
    ->Iterations(4 * _TOUR.size())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
