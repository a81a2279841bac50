/*
 * Checks that the log system passes each message to all registered back ends with the right level,
 * whichever of them is active. Two recording fakes append to one static journal, and the tests
 * compare that journal with the lines they expect. The remaining tests look at the director's
 * default logger, which leaves the engine log empty, and at a back end that was removed while
 * active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SystemsFixture.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/log/LogSystem.h"
#include "framework/systems/log/SimpleLogSystem.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameSystem::Log::ILogSystem;
using TarnFramework::Gameplay::GameSystem::Log::LogLevel;
using TarnFramework::Gameplay::GameSystem::Log::LogSystem;

// Writes "<letter> <level> <message>" into one journal shared by both fakes.
class RecordingLog : public ILogSystem {
public:
    // Static, so it survives from test to test; a test that reads it has to clear it first.
    static inline std::vector<std::string> journal;

    void Log(std::string_view message, LogLevel level) override {
        // The level is written as its number, so a warning "hello" heard by LogA becomes "A 4
        // hello".
        journal.push_back(std::string(1, Letter()) + " " + std::to_string(static_cast<int>(level)) + " " +
                          std::string(message));
    }

protected:
    virtual char Letter() const = 0;
};

class LogA : public RecordingLog {
    char Letter() const override { return 'A'; }
};
class LogB : public RecordingLog {
    char Letter() const override { return 'B'; }
};

struct LevelCase {
    const char* name;
    std::function<void(const LogSystem&)> write;
    // The numeric value the fakes should receive. Levels are bit flags, so a combined level is the
    // OR of its parts.
    int level;
};

void PrintTo(const LevelCase& test, std::ostream* out) {
    *out << test.name;
}

class LogSystemLevelTest : public SystemsFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogSystemLevelTest, ReachesEveryImplementationWithItsLevel) {
    RecordingLog::journal.clear();
    LogSystem system;
    system.Add<LogA>().Add<LogB>();
    system.Active<LogB>();  // the active one has no special role
    GetParam().write(system);
    const std::string level = std::to_string(GetParam().level);
    // Comparing the whole vector also fixes the order, registration order with A before B, and
    // proves that each fake was called exactly once.
    EXPECT_EQ(RecordingLog::journal,
              (std::vector<std::string>{"A " + level + " hello", "B " + level + " hello"}));
}

// The last row sends Warning | Error, that is 4 | 8 = 12, and expects one call per fake with 12,
// not one call for each flag.
INSTANTIATE_TEST_SUITE_P(
    Levels, LogSystemLevelTest,
    ::testing::Values(
        LevelCase{"Log", [](const LogSystem& s) { s.Log("hello"); }, 2},
        LevelCase{"LogWarning", [](const LogSystem& s) { s.LogWarning("hello"); }, 4},
        LevelCase{"LogError", [](const LogSystem& s) { s.LogError("hello"); }, 8},
        LevelCase{"LogException", [](const LogSystem& s) { s.LogException("hello"); }, 32},
        LevelCase{"LogDetailKeepsAMixedLevel",
                  [](const LogSystem& s) { s.LogDetail("hello", LogLevel::Warning | LogLevel::Error); }, 12}),
    [](const ::testing::TestParamInfo<LevelCase>& test) { return std::string(test.param.name); });

class LogSystemTest : public SystemsFixture {};

TEST_F(LogSystemTest, TheDirectorsDefaultLoggerWritesNothing) {
    auto logger = TarnFramework::Gameplay::GameDirector::Logger();
    // Shows that a back end is registered, so the empty log below is not just the result of having
    // nobody to write to.
    EXPECT_NE(logger->Get<TarnFramework::Gameplay::GameSystem::Log::SimpleLogSystem>(), nullptr);
    logger->LogError("dropped");
    logger->LogException("dropped");
    for (auto level : {Engine::LogLevel::Debug, Engine::LogLevel::Info, Engine::LogLevel::Warning,
                       Engine::LogLevel::Error})
        EXPECT_TRUE(Lines(level).empty()) << Engine::Log::LevelName(level);
}

TEST_F(LogSystemTest, ARemovedImplementationHearsNothingThoughStillActive) {
    RecordingLog::journal.clear();
    LogSystem system;
    system.Add<LogA>().Add<LogB>();
    system.Remove<LogA>();
    // Confirms the precondition: LogA was added first, and removing it while LogB remains leaves
    // it as the active one.
    ASSERT_NE(std::dynamic_pointer_cast<LogA>(system.Active()), nullptr);
    // Delivery goes through the registered back ends and not the active pointer, so only LogB
    // hears this.
    system.LogWarning("after");
    EXPECT_EQ(RecordingLog::journal, (std::vector<std::string>{"B 4 after"}));
}

}  // namespace FrameworkSystemsTest
