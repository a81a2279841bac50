#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/storage/DataFolder.h"
#include "profile/PlayerData.h"
#include "profile/StatisticData.h"
#include "tests/rules/ScriptedRandom.h"

namespace MenuTest {

// Runs of the game on the headless backend with the game's own scenes, sprites and setting
// assets (a test may replace a setting), a data folder of its own on disk, a clock the test
// moves, a random source that keeps a shoe in the order a test stacks, and the log captured. Each run is one process: Restart ends it and starts another on
// the same data.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the run's window at this size in pixels (before the first Open).
    void UseScreen(int width, int height);
    // Loads a scene and lets its fade-in end.
    void Open(std::string_view scene);
    // Opens the main menu and closes the daily reward dialog if it came up.
    void OpenMenu();
    void Restart();
    void Advance(double seconds) { app->Advance(seconds); }
    void Frames(int count = 1);

    // Replaces one setting asset ("DefaultSetting", ...) for the rest of the test.
    void WriteSetting(const std::string& name, const std::string& json) const;

    Engine::Node* Find(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        Engine::Node* node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    bool Shows(std::string_view path) const;
    std::string Text(std::string_view path) const;
    std::string SceneName() const;
    // Whether the black cover is on screen (a scene change has begun).
    bool Covered() const { return Shows("Canvas/BlackLayer"); }

    // Pointer gestures in screen pixels: a press, moves in small steps, a release.
    void Swipe(Engine::Vector2 from, std::vector<float> dxs);
    Engine::Vector2 CentreOf(std::string_view path) const;
    // Canvas units per screen pixel now.
    float PixelsPerUnit() const;

    // How many times this clip was asked to play.
    int Plays(std::string_view clip);

    PlayerData SavedPlayer() const;
    bool Logged(Engine::LogLevel level, std::string_view part) const;

    struct LogLine {
        Engine::LogLevel level;
        std::string text;
    };

    std::filesystem::path root;
    std::optional<Engine::HeadlessApp> app;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::vector<LogLine> logged;
    std::shared_ptr<ScriptedRandom> random;
    // 23 December 2026, 12:00 UTC, until a test moves it.
    Engine::Clock::TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{12};

private:
    void StartRun();
    void EndRun();

    std::optional<Engine::ScopedDataFolder> _scopedFolder;
    std::optional<Engine::ScopedRandomSource> _scopedRandom;
};

}  // namespace MenuTest
