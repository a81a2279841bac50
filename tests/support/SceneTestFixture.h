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
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingAsset.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileDataFolder.h"
#include "engine/ui/Label.h"
#include "platform/games/OfflineGamesService.h"
#include "profile/GameDataManager.h"
#include "profile/GameDataWiring.h"
#include "services/SingletonRegistry.h"
#include "tests/rules/ScriptedRandom.h"

namespace SceneTest {

struct SceneTestOptions {
    // The game's own setting assets, as it ships them; without them each test writes the ones
    // it needs (or takes the game's with UseGameSettings).
    bool gameSettings = true;
    // The window of each run, in pixels.
    int screenWidth = 480;
    int screenHeight = 854;
};

// One run of the game on the headless backend for each test: the game's own scenes and sprites,
// its setting assets (or none, see SceneTestOptions), an assets folder and a data folder of the
// test's own on disk, the log captured, a clock the test moves and a random source that keeps a
// shoe in the order a test stacks. Restart ends the run as the application closing would and
// starts another on the same data, as a new process would.
//
// A header of its own, not a library: the fixtures built on it are included by test folders
// that do not name one another's libraries.
//
// Set BJ_SNAPSHOT_DIR to keep the frames drawn by Snapshot() for looking at them.
class SceneTestFixture : public ::testing::Test {
public:  // derived fixtures' tables of cases drive the run through these
    explicit SceneTestFixture(SceneTestOptions options = {})
        : screenWidth(options.screenWidth),
          screenHeight(options.screenHeight),
          _gameSettings(options.gameSettings) {}

    void SetUp() override {
        GameDataWiring::Install();
        std::random_device seed;
        root = std::filesystem::temp_directory_path() /
               ("scene-test-" + std::to_string(seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        MakeAssets();
        Engine::Resources::SetAssetsDir(root / "assets");
        Engine::SettingAsset::ClearCache();
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            logged.push_back({level, std::string(line)});
        });
        Engine::Clock::SetSource([this] { return now; });
        StartRun();
    }

    void TearDown() override {
        EndRun();
        Engine::Clock::SetSource({});
        Engine::Log::SetSink({});
        Engine::Resources::SetAssetsDir({});
        Engine::SettingAsset::ClearCache();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void Restart() {
        EndRun();
        StartRun();
    }
    // Ends the run as the system killing the process would, then starts another: the files
    // stay as they are now, nothing the closing would have saved reaches them.
    void KillAndRestart() {
        const auto data = root / "data";
        const auto kept = root / "data-at-kill";
        std::filesystem::remove_all(kept);
        std::filesystem::copy(data, kept, std::filesystem::copy_options::recursive);
        EndRun();
        std::filesystem::remove_all(data);
        std::filesystem::rename(kept, data);
        StartRun();
    }
    // Restart without any save files, as on a first start.
    void StartAfresh() {
        EndRun();
        std::filesystem::remove_all(root / "data");
        StartRun();
    }
    // Closes the application: every scene is torn down, every singleton forgotten.
    void EndRun() {
        app.reset();
        Platform::Games::OfflineGamesService::SetCurrent(nullptr);
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        _scopedRandom.reset();
        _scopedFolder.reset();
    }

    // Writes a file under the test's assets folder, in place of what the game ships there.
    void WriteAsset(const std::string& relative, const std::string& text) const {
        const auto file = root / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // A linked file is unlinked first: writing through the link would change the game's own.
        std::filesystem::remove(file);
        std::ofstream(file) << text;
        Engine::SettingAsset::ClearCache();
    }
    // Replaces one setting asset ("DefaultSetting", ...) for the rest of the test.
    void WriteSetting(const std::string& name, const std::string& json) const {
        WriteAsset("GameSetting/" + name + ".json", json);
    }
    // The game's own setting assets, as it ships them.
    void UseGameSettings() const {
        for (const auto& entry : std::filesystem::directory_iterator(Source() / "GameSetting"))
            std::filesystem::copy_file(entry, root / "assets" / "GameSetting" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        Engine::SettingAsset::ClearCache();
    }
    static std::filesystem::path Source() { return BJ_ASSETS_DIR; }

    // Game seconds; 1/60 s steps.
    void Advance(double seconds) { app->Advance(seconds); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) app->RunOneFrame();
    }
    Engine::Node* Find(std::string_view path) const { return app->FindNode(path); }
    template <class T>
    T* Get(std::string_view path) const {
        Engine::Node* node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    bool Shows(std::string_view path) const {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(std::string_view path) const {
        auto* label = Get<Engine::Label>(path);
        return label ? label->GetText() : "<no label at " + std::string(path) + ">";
    }
    std::string SceneName() const {
        Engine::Scene* scene = Engine::SceneManager::ActiveScene();
        return scene ? scene->Name() : "";
    }
    // How many times this clip was asked to play.
    int Plays(std::string_view clip) {
        int count = 0;
        for (const auto& play : app->Sounds().Plays())
            if (play.clipPath == clip) ++count;
        return count;
    }

    // The records as they are in the save files now.
    PlayerData SavedPlayer() const {
        GameDataManager reader(std::make_shared<Engine::FileDataFolder>(root / "data"));
        return reader.LoadPlayerData().value_or(PlayerData{-1, -1});
    }
    StatisticData SavedStatistic() const {
        GameDataManager reader(std::make_shared<Engine::FileDataFolder>(root / "data"));
        return reader.LoadStatisticData().value_or(StatisticData{});
    }

    // Draws the screen; the picture is kept in BJ_SNAPSHOT_DIR as "<name>.png" when it is set.
    void Snapshot(const std::string& name) {
        const auto file = root / (name + ".png");
        ASSERT_TRUE(app->Render(file));
        if (const char* keep = std::getenv("BJ_SNAPSHOT_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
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
    int screenWidth;
    int screenHeight;
    std::shared_ptr<Engine::FileDataFolder> folder;
    std::optional<Engine::HeadlessApp> app;
    std::shared_ptr<ScriptedRandom> random;
    std::vector<LogLine> logged;
    // 23 December 2026, 12:00 UTC, until a test moves it.
    Engine::Clock::TimePoint now =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{12};

protected:
    // Starts the application on the data folder; a derived fixture adds what each of its runs
    // begins with.
    virtual void StartRun() {
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        Platform::Games::OfflineGamesService::SetCurrent(nullptr);
        // A new folder object reads the files afresh, as a new process would.
        folder = std::make_shared<Engine::FileDataFolder>(root / "data");
        _scopedFolder.emplace(folder);
        random = std::make_shared<ScriptedRandom>();
        _scopedRandom.emplace(random);
        app.emplace(screenWidth, screenHeight);
    }

private:
    // The game's folders are linked, not copied. Scenes are linked one file at a time and
    // setting assets copied, so that a test can replace one of them without touching the game's.
    void MakeAssets() const {
        const auto assets = root / "assets";
        std::filesystem::create_directories(assets / "GameSetting");
        std::filesystem::create_directories(assets / "Scenes");
        for (const auto& entry : std::filesystem::directory_iterator(Source())) {
            const auto name = entry.path().filename();
            if (name != "GameSetting" && name != "Scenes")
                std::filesystem::create_symlink(entry, assets / name);
        }
        for (const auto& entry : std::filesystem::directory_iterator(Source() / "Scenes"))
            std::filesystem::create_symlink(entry, assets / "Scenes" / entry.path().filename());
        if (_gameSettings) UseGameSettings();
    }

    bool _gameSettings;
    std::optional<Engine::ScopedDataFolder> _scopedFolder;
    std::optional<Engine::ScopedRandomSource> _scopedRandom;
};

}  // namespace SceneTest
