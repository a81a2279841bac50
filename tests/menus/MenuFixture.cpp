#include "tests/menus/MenuFixture.h"

#include <fstream>
#include <random>

#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileDataFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/games/OfflineGamesService.h"
#include "profile/GameDataManager.h"
#include "profile/SettingAsset.h"
#include "services/SingletonRegistry.h"

namespace MenuTest {

void MenuFixture::SetUp() {
    std::random_device seed;
    root = std::filesystem::temp_directory_path() /
           ("menus-test-" + std::to_string(seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path source = BJ_ASSETS_DIR;
    const auto assets = root / "assets";
    std::filesystem::create_directories(assets);
    for (const char* folder : {"Sprites", "Sound", "MainGame", "Level", "Icon", "Scenes"})
        if (std::filesystem::exists(source / folder))
            std::filesystem::create_directory_symlink(source / folder, assets / folder);
    // Copied, so that a test can replace one setting without touching the game's.
    std::filesystem::copy(source / "GameSetting", assets / "GameSetting");
    Engine::Resources::SetAssetsDir(assets);
    SettingAsset::ClearCache();
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        logged.push_back({level, std::string(line)});
    });
    Engine::Clock::SetSource([this] { return now; });
    StartRun();
}

void MenuFixture::TearDown() {
    EndRun();
    Engine::Clock::SetSource({});
    Engine::Log::SetSink({});
    Engine::Resources::SetAssetsDir({});
    SettingAsset::ClearCache();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void MenuFixture::StartRun() {
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Platform::Games::OfflineGamesService::SetCurrent(nullptr);
    // A new folder object reads the files afresh, as a new process would.
    _scopedFolder.emplace(std::make_shared<Engine::FileDataFolder>(root / "data"));
    random = std::make_shared<ScriptedRandom>();
    _scopedRandom.emplace(random);
    app.emplace(screenWidth, screenHeight);
}

void MenuFixture::EndRun() {
    app.reset();
    Platform::Games::OfflineGamesService::SetCurrent(nullptr);
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    _scopedRandom.reset();
    _scopedFolder.reset();
}

void MenuFixture::Restart() {
    EndRun();
    StartRun();
}

void MenuFixture::UseScreen(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    Restart();
}

void MenuFixture::Open(std::string_view scene) {
    app->LoadScene(scene);
    // The fade-in is half a second.
    Advance(0.6);
}

void MenuFixture::OpenMenu() {
    Open("MenuScene");
    if (!Shows("Canvas/DailyRewardDialog")) return;
    app->TapNode("Canvas/DailyRewardDialog/Panel/OkButton");
    Advance(0.3);
    app->Sounds().ClearPlays();
}

void MenuFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) app->RunOneFrame();
}

void MenuFixture::WriteSetting(const std::string& name, const std::string& json) const {
    const auto file = root / "assets" / "GameSetting" / (name + ".json");
    std::filesystem::remove(file);
    std::ofstream(file) << json;
    SettingAsset::ClearCache();
}

Engine::Node* MenuFixture::Find(std::string_view path) const { return app->FindNode(path); }

bool MenuFixture::Shows(std::string_view path) const {
    Engine::Node* node = Find(path);
    return node != nullptr && node->ActiveInHierarchy();
}

std::string MenuFixture::Text(std::string_view path) const {
    auto* label = Get<Engine::Label>(path);
    return label ? label->GetText() : "<no label at " + std::string(path) + ">";
}

std::string MenuFixture::SceneName() const {
    Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    return scene ? scene->Name() : "";
}

void MenuFixture::Swipe(Engine::Vector2 from, std::vector<float> dxs) {
    app->Press(from);
    Engine::Vector2 at = from;
    for (float dx : dxs) {
        at.x += dx;
        app->Move(at);
    }
    app->Release(at);
}

Engine::Vector2 MenuFixture::CentreOf(std::string_view path) const {
    return Engine::RectTransformUtility::ScreenCenterOf(*Find(path));
}

float MenuFixture::PixelsPerUnit() const { return Engine::Canvas::ScaleFactor(); }

int MenuFixture::Plays(std::string_view clip) {
    int count = 0;
    for (const auto& play : app->Sounds().Plays())
        if (play.clipPath == clip) ++count;
    return count;
}

PlayerData MenuFixture::SavedPlayer() const {
    GameDataManager reader(std::make_shared<Engine::FileDataFolder>(root / "data"));
    return reader.LoadPlayerData().value_or(PlayerData{-1, -1});
}

bool MenuFixture::Logged(Engine::LogLevel level, std::string_view part) const {
    for (const auto& line : logged)
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace MenuTest
