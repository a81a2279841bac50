/*
 * Gives each test a private environment: a temporary directory, a log sink that appends to
 * `logged`, and an engine run with its singletons reset. StartRun holds the part that repeats, so
 * SetUp and Restart both go through it, while the directory and the captured log outlive a
 * restart.
 */
#include "ServicesFixture.h"

#include <cstdint>
#include <fstream>
#include <ostream>
#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileDataFolder.h"
#include "services/SingletonRegistry.h"

namespace ServicesTest {

std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << Engine::Log::LevelName(line.level) << ": " << line.text;
}

void ServicesFixture::SetUp() {
    std::random_device seed;
    root = std::filesystem::temp_directory_path() /
           ("services-test-" + std::to_string(seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "assets");
    Engine::Resources::SetAssetsDir(root / "assets");
    // Set before StartRun so that lines logged while the run starts are captured too. The sink
    // holds `this`, so TearDown has to replace it before the fixture goes away.
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        logged.push_back({level, std::string(line)});
    });
    StartRun();
}

void ServicesFixture::StartRun() {
    Engine::FrameLoop::Reset();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Resources::ClearCache();
    // The path is the same on each call, so values saved before Restart are found after it. The
    // recorder below is new, so its plays start from none.
    folder = std::make_shared<Engine::FileDataFolder>(root / "data");
    _scopedFolder = std::make_unique<Engine::ScopedDataFolder>(folder);
    audio = std::make_shared<Engine::RecordingAudioDevice>();
    Engine::AudioDevice::SetCurrent(audio);
}

void ServicesFixture::TearDown() {
    Engine::FrameLoop::Reset();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    _scopedFolder.reset();
    Engine::AudioDevice::SetCurrent(nullptr);
    Engine::Resources::SetAssetsDir({});
    Engine::Resources::ClearCache();
    // Cleared after the resets above, so lines logged during shutdown still reach a live `logged`.
    Engine::Log::SetSink({});
    std::error_code ignored;
    // The error_code overload keeps a failed delete from throwing out of the tear-down.
    std::filesystem::remove_all(root, ignored);
}

void ServicesFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::Tick(1.0f / 60.0f);
}

void ServicesFixture::Restart() {
    // A new folder object reads the files afresh, as a new process would.
    _scopedFolder.reset();
    StartRun();
}

void ServicesFixture::WriteClip(std::string_view path) const {
    const std::filesystem::path file = root / "assets" / (std::string(path) + ".wav");
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 8000, samples = 800;  // 0.1 s, mono, 16 bit
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 36 of remaining header plus 800 * 2 of samples gives
    // 1636, in a file of 1644.
    u32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    // Bytes per second: 8000 samples of 2 bytes make 16000.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, samples * 2);
    const std::string silence(samples * 2, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

std::vector<std::string> ServicesFixture::Lines(Engine::LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& line : logged)
        if (line.level == level) lines.push_back(line.text);
    return lines;
}

}  // namespace ServicesTest
