#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileDataFolder.h"
#include "engine/ui/Label.h"
#include "platform/games/OfflineGamesService.h"
#include "profile/GameDataManager.h"
#include "profile/SettingAsset.h"
#include "services/SingletonRegistry.h"
#include "tests/rules/ScriptedRandom.h"

namespace HudTest {

// Runs of the game on the headless backend at the real table layout: the game's own sprites
// and scenes, setting assets of the test's own, a data folder on disk, a clock the test moves,
// a random source that keeps the shoe in the order a test stacks, and the log captured.
// "MenuScene" is a blank stand-in: these tests are about the table.
//
// Set BJ_SNAPSHOT_DIR to keep the frames drawn by Snapshot() for looking at them.
class HudSceneFixture : public ::testing::Test {
public:  // tests' tables of cases drive the run through these
    // Normal games only, so a stacked shoe deals exactly as stacked.
    static constexpr const char* NormalGames =
        R"({"PercentDealerWin": 0, "PercentNormalGame": 1, "PercentPlayerWin": 0})";

    void SetUp() override {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() /
               ("hud-test-" + std::to_string(seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::filesystem::path source = BJ_ASSETS_DIR;
        const auto assets = root / "assets";
        std::filesystem::create_directories(assets / "Scenes");
        for (const char* folder : {"Sprites", "Sound", "MainGame", "Level", "Icon"})
            if (std::filesystem::exists(source / folder))
                std::filesystem::create_directory_symlink(source / folder, assets / folder);
        std::filesystem::copy(source / "GameSetting", assets / "GameSetting");
        std::filesystem::create_symlink(source / "Scenes" / "MainGameScene.json", assets / "Scenes" / "MainGameScene.json");
        std::filesystem::create_directory_symlink(source / "Scenes" / "Ads", assets / "Scenes" / "Ads");
        WriteAsset("Scenes/MenuScene.json", R"({"name": "MenuScene", "root": {"name": "Menu"}})");
        WriteSetting("BlackJackLogicSetting", NormalGames);
        Engine::Resources::SetAssetsDir(assets);
        SettingAsset::ClearCache();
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
        SettingAsset::ClearCache();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Ends the run as the application closing would and starts a new one on the same data.
    void Restart() {
        EndRun();
        StartRun();
    }
    // Closes the application: every scene is torn down.
    void EndRun() {
        app.reset();
        Platform::Games::OfflineGamesService::SetCurrent(nullptr);
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        _scopedRandom.reset();
        _scopedFolder.reset();
    }

    void WriteAsset(const std::string& relative, const std::string& text) const {
        const auto file = root / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        std::ofstream(file) << text;
        SettingAsset::ClearCache();
    }
    void WriteSetting(const std::string& name, const std::string& json) const {
        WriteAsset("GameSetting/" + name + ".json", json);
    }

    void OpenTable() {
        app->LoadScene("MainGameScene");
        Frames();
    }
    void Advance(double seconds) { app->Advance(seconds); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) app->RunOneFrame();
    }
    Engine::Node* Find(std::string_view path) const { return app->FindNode(path); }
    bool Shows(std::string_view path) const {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(std::string_view path) const {
        Engine::Node* node = Find(path);
        auto* label = node ? node->GetComponent<Engine::Label>() : nullptr;
        return label ? label->GetText() : "<no label at " + std::string(path) + ">";
    }
    std::string SceneName() const {
        Engine::Scene* scene = Engine::SceneManager::ActiveScene();
        return scene ? scene->Name() : "";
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
    // Starts the next run with this balance saved.
    void SaveBalance(std::int64_t coin) {
        GameDataManager& data = GameDataManager::Instance();
        data.Load();
        data.AddCoin(coin - data.Coin());
        ASSERT_TRUE(data.SavePlayerData());
        Restart();
    }

    void Snapshot(const std::string& name) {
        const auto file = root / (name + ".png");
        ASSERT_TRUE(app->Render(file));
        if (const char* keep = std::getenv("BJ_SNAPSHOT_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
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
    std::optional<Engine::HeadlessApp> app;
    std::shared_ptr<ScriptedRandom> random;
    std::vector<LogLine> logged;
    // 23 December 2026, 12:00 UTC, until a test moves it.
    Engine::Clock::TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{12};

private:
    void StartRun() {
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        Platform::Games::OfflineGamesService::SetCurrent(nullptr);
        _scopedFolder.emplace(std::make_shared<Engine::FileDataFolder>(root / "data"));
        random = std::make_shared<ScriptedRandom>();
        _scopedRandom.emplace(random);
        app.emplace(480, 854);
    }

    std::optional<Engine::ScopedDataFolder> _scopedFolder;
    std::optional<Engine::ScopedRandomSource> _scopedRandom;
};

}  // namespace HudTest
