#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace ServicesTest {

struct LogLine {
    Engine::LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};
std::ostream& operator<<(std::ostream& out, const LogLine& line);

// A fresh run per test: no scenes and no singletons left from another test, the log captured,
// a data folder of its own on disk, audio going to a recorder, and an assets folder holding
// only the clips the test writes.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of 1/60 s.
    static void Run(int frames = 1);
    // Ends the run as a process exit would and starts a new one on the same data folder.
    void Restart();
    // Writes a short silent WAV at "<assets>/<path>.wav".
    void WriteClip(std::string_view path) const;
    // The captured lines at `level`.
    std::vector<std::string> Lines(Engine::LogLevel level) const;

    std::filesystem::path root;
    std::shared_ptr<Engine::DataFolder> folder;
    std::shared_ptr<Engine::RecordingAudioDevice> audio;
    std::vector<LogLine> logged;

private:
    void StartRun();
    std::unique_ptr<Engine::ScopedDataFolder> _scopedFolder;
};

}  // namespace ServicesTest
