#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace ScenesTest {

struct LogLine {
    Engine::LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};
std::ostream& operator<<(std::ostream& out, const LogLine& line);

// A fresh run per test over an assets folder of the test's own: no scenes, singletons, cached
// setting assets or resources left from another test, and the log captured.
class ScenesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of 1/60 s.
    static void Run(int frames = 1);
    // Writes "<assets>/<path>".
    void WriteFile(std::string_view path, std::string_view text) const;
    // Captured lines at `level`, and forgetting them.
    std::vector<std::string> Lines(Engine::LogLevel level) const;
    void ClearLog() { logged.clear(); }

    std::filesystem::path root;
    std::vector<LogLine> logged;
};

}  // namespace ScenesTest
