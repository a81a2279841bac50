/*
 * Checks how log lines are filtered and passed on, what is logged when an exception escapes a
 * thread, and how the reported platform can be overridden. The log tests share a fixture that puts
 * one recorder on the sink and another on a listener, so each test writes lines and then compares
 * the two records. The log, the platform override and the last-chance handler are reached through
 * static calls, so what a test changes there outlasts its own objects unless it is put back. The
 * death tests end a child process and match what it printed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LastChanceHandler.h"
#include "engine/core/Log.h"
#include "engine/core/RunningPlatform.h"

using namespace Engine;

namespace {

// Holds its own strings, so a recorded line can still be compared after the log call that produced
// it has returned.
struct HeardLine {
    LogLevel level;
    LogKind kind;
    std::string message;
    std::string context;
    bool operator==(const HeardLine&) const = default;
};

// Listens for the whole test and keeps the sink's lines apart, so a test can tell what reached
// the listener from what reached the sink only.
class LogTest : public ::testing::Test {
protected:
    // The minimum is lowered to Debug first, otherwise a debug line could be filtered out before
    // it reached either recorder. The listener's id is kept so that a test can remove it.
    void SetUp() override {
        Log::SetMinimumLevel(LogLevel::Debug);
        Log::SetSink([this](LogLevel, std::string_view line) { sunk.emplace_back(line); });
        id = Log::AddListener([this](const LogLine& line) {
            heard.push_back({line.level, line.kind, std::string(line.message), std::string(line.context)});
        });
    }
    // Both callbacks capture this fixture, so they must leave the log before the fixture is
    // destroyed; a later line would otherwise write into dead vectors.
    void TearDown() override {
        Log::ClearListeners();
        Log::SetSink({});
        Log::SetMinimumLevel(LogLevel::Info);
    }

    Log::ListenerId id = 0;
    std::vector<HeardLine> heard;
    std::vector<std::string> sunk;
};

TEST_F(LogTest, ListenersHearEachLineWithItsLevelKindAndContext) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)();
        HeardLine expected;
    };
    const Case cases[] = {
        {[] { Log::Debug("shuffled"); }, {LogLevel::Debug, LogKind::Debug, "shuffled", ""}},
        {[] { Log::Info("dealt"); }, {LogLevel::Info, LogKind::Info, "dealt", ""}},
        {[] { Log::Warning("low shoe"); }, {LogLevel::Warning, LogKind::Warning, "low shoe", ""}},
        {[] { Log::Write(LogLevel::Error, "no seat", "table"); },
         {LogLevel::Error, LogKind::Error, "no seat", "table"}},
        {[] { Log::Exception("card missing", "the main thread"); },
         {LogLevel::Error, LogKind::Exception, "card missing", "the main thread"}},
    };
    for (const Case& c : cases) {
        // Only the listener's record is emptied for each case. The sink's record grows over all
        // five, which is why its first and last entries can be checked after the loop.
        heard.clear();
        c.write();
        ASSERT_EQ(heard.size(), 1u) << c.expected.message;
        EXPECT_EQ(heard[0], c.expected);
    }
    // The sink keeps its plain lines; an exception line says where it was caught.
    EXPECT_EQ(sunk.back(), "An exception escaped in the main thread: card missing");
    EXPECT_EQ(sunk[0], "shuffled");
}

TEST_F(LogTest, LinesBelowTheMinimumReachNeitherSinkNorListener) {
    // The warning ranks below Error and is dropped, while an exception line carries the level
    // Error and passes, leaving one line in each record.
    Log::SetMinimumLevel(LogLevel::Error);
    Log::Warning("low shoe");
    Log::Exception("card missing", "here");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, LogKind::Exception);
    EXPECT_EQ(sunk.size(), 1u);
}

// The fixture's listener hears only "one", the second listener hears "one" and "two", and the sink
// still gets all three lines because removing listeners does not touch it.
TEST_F(LogTest, ARemovedListenerHearsNothingMore) {
    int second = 0;
    Log::ListenerId other = Log::AddListener([&second](const LogLine&) { ++second; });
    Log::Info("one");
    Log::RemoveListener(id);
    Log::Info("two");
    Log::RemoveListener(other);
    Log::Info("three");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(sunk.size(), 3u);
}

// A listener that reports what it hears through the log must not hear its own report, and one
// that throws must not keep the line from the others.
TEST_F(LogTest, AListenersOwnLinesGoToTheSinkOnlyAndItsFailureStaysWithIt) {
    // Logs from inside a listener call. Were that line handed back to the listeners, the fixture's
    // own listener would record two lines instead of one.
    Log::AddListener([](const LogLine& line) {
        if (line.kind == LogKind::Exception) Log::Error("reported: " + std::string(line.message));
    });
    // Added ahead of the counting listener, so that the count shows whether the throw cut the
    // round short.
    Log::AddListener([](const LogLine&) { throw std::runtime_error("listener broke"); });
    int last = 0;
    Log::AddListener([&last](const LogLine&) { ++last; });
    Log::Exception("card missing", "here");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(last, 1);
    // The order shows that the sink gets the exception line before the listener's report on it.
    // The throwing listener adds no third line.
    EXPECT_EQ(sunk, (std::vector<std::string>{"An exception escaped in here: card missing",
                                              "reported: card missing"}));
}

TEST_F(LogTest, TheCurrentExceptionIsDescribedByWhatItIs) {
    // Has no std::exception base and so no what() to read, which makes the log fall back on a
    // fixed description.
    struct NotAStandardOne {};
    try {
        throw std::out_of_range("no such card");
    } catch (...) {
        Log::CurrentException("the deal");
    }
    try {
        throw NotAStandardOne{};
    } catch (...) {
        Log::CurrentException("the deal");
    }
    // Called outside any catch block, where there is no current exception: it must add no line, so
    // the list below has two entries for three calls.
    Log::CurrentException("nothing being handled");
    EXPECT_EQ(
        heard,
        (std::vector<HeardLine>{
            {LogLevel::Error, LogKind::Exception, "no such card", "the deal"},
            {LogLevel::Error, LogKind::Exception, "an exception that is not a std::exception", "the deal"},
        }));
}

TEST(LastChanceHandlerTest, NamesTheThreadAnExceptionEscapedFrom) {
    std::string mainContext;
    std::string workerContext;
    LastChanceHandler::Install();
    mainContext = LastChanceHandler::ThreadContext();
    // Joining before the checks makes it sound to read the string that the worker wrote through a
    // reference.
    std::thread([&workerContext] { workerContext = LastChanceHandler::ThreadContext(); }).join();
    EXPECT_EQ(mainContext, "the main thread");
    EXPECT_TRUE(workerContext.starts_with("thread ")) << workerContext;
    // With the prefix check above, this proves that something follows the word, so the thread is
    // really told apart.
    EXPECT_NE(workerContext, "thread ");
}

// An exception that tries to leave a noexcept function calls std::terminate, which is the path the
// handler has to cover.
void LeaveThrough(void (*escape)()) noexcept {
    escape();
}

TEST(LastChanceHandlerDeathTest, AnUncaughtExceptionIsLoggedBeforeTheEnd) {
    // This style runs the test binary afresh for each death test instead of carrying on from a
    // bare fork, which matters when threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto escapeFromWorker = [] {
        LastChanceHandler::Install();
        std::thread([] { throw std::runtime_error("deck lost"); }).join();
    };
    EXPECT_DEATH(escapeFromWorker(), "An exception escaped in thread [^ ]+: deck lost");
    // The death test catches what escapes its statement, so the main thread's exception leaves
    // through a function that may not throw, as one leaving main would end the program.
    EXPECT_DEATH(LeaveThrough([] {
                     LastChanceHandler::Install();
                     throw std::logic_error("dealer left");
                 }),
                 "An exception escaped in the main thread: dealer left");
}

TEST(RunningPlatformTest, TestsCanRunAnotherPlatformsPath) {
    // Read before any override, so that the end of the test can tell whether the real value came
    // back.
    const PlatformKind built = RunningPlatform::Kind();
#if !defined(__ANDROID__) && !defined(__APPLE__)
    EXPECT_EQ(built, PlatformKind::Desktop);
#endif
    const std::pair<PlatformKind, const char*> cases[] = {{PlatformKind::Android, "Android"},
                                                          {PlatformKind::IPhone, "iPhone"},
                                                          {PlatformKind::Desktop, "desktop"}};
    for (auto [kind, name] : cases) {
        RunningPlatform::Override(kind);
        EXPECT_EQ(RunningPlatform::Kind(), kind);
        EXPECT_STREQ(RunningPlatform::KindName(kind), name);
    }
    // An empty optional lifts the override. Without it, later tests in the same process would go
    // on seeing the last platform of the table.
    RunningPlatform::Override(std::nullopt);
    EXPECT_EQ(RunningPlatform::Kind(), built);
}

}  // namespace
