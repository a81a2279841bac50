/*
 * Gives each test its own temporary assets folder and points the engine's global state at it, then
 * undoes both. SetUp redirects resource and scene paths, captures log lines in `logged` and resets
 * the frame loop, singletons and caches. The path resolver and the log sink hold `this`, so
 * TearDown has to replace them before the fixture is destroyed.
 */
#include "ScenesFixture.h"

#include <fstream>
#include <ostream>
#include <random>

#include "engine/resources/Resources.h"
#include "engine/resources/SettingAsset.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneLoader.h"
#include "services/SingletonRegistry.h"

namespace ScenesTest {

std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << Engine::Log::LevelName(line.level) << ": " << line.text;
}

void ScenesFixture::SetUp() {
    logged.clear();
    std::random_device seed;
    // The random number keeps two runs of the same test apart when they share the temp directory.
    root = std::filesystem::temp_directory_path() /
           ("scenes-test-" + std::to_string(seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "assets");
    Engine::Resources::SetAssetsDir(root / "assets");
    Engine::SceneLoader::SetPathResolver(
        [this](std::string_view relativePath) { return root / "assets" / relativePath; });
    Engine::SettingAsset::ClearCache();
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        logged.push_back({level, std::string(line)});
    });
    Engine::FrameLoop::Reset();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Resources::ClearCache();
}

void ScenesFixture::TearDown() {
    // Reset while the folder and the log sink are still in place, so anything logged here is still
    // captured.
    Engine::FrameLoop::Reset();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::SceneLoader::SetPathResolver({});
    Engine::Resources::SetAssetsDir({});
    Engine::Resources::ClearCache();
    Engine::SettingAsset::ClearCache();
    Engine::Log::SetSink({});
    std::error_code ignored;
    // With an error code the removal doesn't throw, so a leftover folder can't fail the test.
    std::filesystem::remove_all(root, ignored);
}

void ScenesFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::Tick(1.0f / 60.0f);
}

void ScenesFixture::WriteFile(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = root / "assets" / path;
    // An output stream doesn't create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> ScenesFixture::Lines(Engine::LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& line : logged)
        if (line.level == level) lines.push_back(line.text);
    return lines;
}

}  // namespace ScenesTest
