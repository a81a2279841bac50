/*
 * Gives tests a private folder on disk, a recorder for engine log lines and a way to turn text
 * into bytes. The folder and the recorder work by lifetime: the constructor sets them up and the
 * destructor undoes it, so they must outlive the code that relies on them.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

// A fresh folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // This is null outside a running test, for example during suite setup, and the folder is
        // then named after "test".
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "test";
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        _path = std::filesystem::path(::testing::TempDir()) /
                ("bj-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so it must be reset before the object goes away.
        Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    }
    ~LogCapture() { Engine::Log::SetSink(nullptr); }

    bool Has(Engine::LogLevel level, std::string_view part) const {
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::size_t Count(Engine::LogLevel level) const {
        std::size_t count = 0;
        for (const auto& line : lines) count += line.first == level ? 1 : 0;
        return count;
    }

    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
};

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace TestSupport
