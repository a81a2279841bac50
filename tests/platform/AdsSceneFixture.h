#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileDataFolder.h"
#include "platform/games/OfflineGamesService.h"
#include "platform/store/StoreLinkOpener.h"
#include "profile/SettingAsset.h"
#include "services/SingletonRegistry.h"

namespace PlatformTest {

// One run of the game on the headless backend for each test: the game's own layouts and
// sprites, setting assets the test writes, its own data folder on disk, the log captured, a
// clock the test moves, and store links recorded instead of opened.
//
class AdsSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() /
               ("platform-test-" + std::to_string(seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The game's own files, except the setting assets: each test writes the ones it needs
        // (or takes the game's with UseGameSettings).
        std::filesystem::create_directories(root / "assets" / "GameSetting");
        std::filesystem::create_directories(root / "assets" / "Scenes");
        for (const auto& entry : std::filesystem::directory_iterator(Source())) {
            const auto name = entry.path().filename();
            if (name != "GameSetting" && name != "Scenes")
                std::filesystem::create_symlink(entry, root / "assets" / name);
        }
        for (const auto& entry : std::filesystem::directory_iterator(Source() / "Scenes"))
            std::filesystem::create_symlink(entry, root / "assets" / "Scenes" / entry.path().filename());
        WriteAsset("Scenes/Blank.json", R"({"name": "Blank", "root": {"name": "Canvas", "children": [
            {"name": "Felt", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
             "components": [{"type": "Image", "fields": {"color": [0.05, 0.35, 0.2, 1]}}]}]}})");
        Engine::Resources::SetAssetsDir(root / "assets");
        SettingAsset::ClearCache();
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            logged.push_back({level, std::string(line)});
        });
        Engine::Clock::SetSource([this] { return now; });
        Platform::Store::StoreLinkOpener::SetOpener([this](const std::string& link) {
            openedLinks.push_back(link);
            return true;
        });
        StartRun();
    }

    void TearDown() override {
        EndRun();
        Platform::Store::StoreLinkOpener::SetOpener({});
        Engine::Clock::SetSource({});
        Engine::Log::SetSink({});
        Engine::Resources::SetAssetsDir({});
        SettingAsset::ClearCache();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Ends the run as a process exit would and starts a new one on the same data folder.
    void Restart() {
        EndRun();
        StartRun();
    }

    void WriteAsset(const std::string& relative, const std::string& text) const {
        const auto file = root / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        SettingAsset::ClearCache();
    }
    void WriteSetting(const std::string& name, const std::string& json) const {
        WriteAsset("GameSetting/" + name + ".json", json);
    }
    // The game's own setting assets, as it ships them.
    void UseGameSettings() const {
        for (const auto& entry : std::filesystem::directory_iterator(Source() / "GameSetting"))
            std::filesystem::copy_file(entry, root / "assets" / "GameSetting" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        SettingAsset::ClearCache();
    }
    static std::filesystem::path Source() { return BJ_ASSETS_DIR; }

    // Game seconds; 1/60 s steps.
    void Advance(double seconds) { app->Advance(seconds); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) app->RunOneFrame();
    }
    Engine::Node* Find(std::string_view path) const { return app->FindNode(path); }
    bool Shows(std::string_view path) const {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }

    // With BJ_SNAPSHOT_DIR set, draws the screen into "<dir>/<name>.png" to look at. Drawing
    // checks nothing, so runs without the variable skip it.
    void Snapshot(const std::string& name) {
        const char* dir = std::getenv("BJ_SNAPSHOT_DIR");
        if (dir == nullptr) return;
        ASSERT_TRUE(app->Render(std::filesystem::path(dir) / (name + ".png")));
    }

    std::vector<std::string> Lines(Engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& line : logged)
            if (line.level == level) lines.push_back(line.text);
        return lines;
    }
    bool Logged(Engine::LogLevel level, std::string_view part) const {
        for (const auto& line : logged)
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct LogLine {
        Engine::LogLevel level;
        std::string text;
    };

    std::filesystem::path root;
    std::shared_ptr<Engine::FileDataFolder> folder;
    std::optional<Engine::HeadlessApp> app;
    std::vector<LogLine> logged;
    std::vector<std::string> openedLinks;
    // 23 December 2026, 12:00 UTC, until a test moves it.
    Engine::Clock::TimePoint now =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{12};

private:
    void StartRun() {
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        Platform::Games::OfflineGamesService::SetCurrent(nullptr);
        folder = std::make_shared<Engine::FileDataFolder>(root / "data");
        _scopedFolder.emplace(folder);
        app.emplace(480, 854);
        app->LoadScene("Blank");
        Frames();
    }
    void EndRun() {
        app.reset();
        Platform::Games::OfflineGamesService::SetCurrent(nullptr);
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        _scopedFolder.reset();
    }

    std::optional<Engine::ScopedDataFolder> _scopedFolder;
};

}  // namespace PlatformTest
