/*
 * Checks the path from a logged exception to analytics: after EnableAnalyticForException, an
 * exception logged on the main thread is reported at once, while one from another thread waits for
 * the next frame. Most tests install a back end with ReportTo, enable forwarding, log something,
 * run frames if needed, and compare the static journal shared by the recording back ends. Further
 * tests cover back ends that log or throw during delivery, the default console set-up and a
 * registry reset. The last one listens to the log directly to see that an exception escaping a
 * Threading action is logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RecordingAnalytics.h"
#include "SystemsFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "framework/systems/GameDirector.h"
#include "services/SingletonRegistry.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameDirector;

// Logs its own failure as an exception each time it is handed a report, as a back end that
// catches what its network call throws might.
class EchoingAnalytics : public RecordingAnalytics {
public:
    void LogException(std::string_view exceptionDescription, bool isFatal) override {
        RecordingAnalytics::LogException(exceptionDescription, isFatal);
        // Logged from inside a delivery: if this were forwarded as well, it would come back to
        // this method and log again without end.
        Engine::Log::Exception("upload failed", "EchoingAnalytics");
    }

private:
    char Letter() const override { return 'E'; }
};

// Throws out of every report.
class ThrowingAnalytics : public RecordingAnalytics {
public:
    void LogException(std::string_view exceptionDescription, bool isFatal) override {
        // Recording comes before the throw, so the journal still shows how many times delivery was
        // attempted.
        RecordingAnalytics::LogException(exceptionDescription, isFatal);
        throw std::runtime_error("offline");
    }

private:
    char Letter() const override { return 'T'; }
};

// A run with frames (the routine runner hands reports to the main thread), analytics going to
// one recording back end of the test's choice.
class ExceptionForwardingTest : public SystemsFixture {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        SystemsFixture::SetUp();
        RecordingAnalytics::journal.clear();
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        SystemsFixture::TearDown();
    }

    template <class BackEnd>
    static void ReportTo() {
        // The local pointer ends with this function, so the system lives on through what the
        // director holds. Tests call this before enabling the reports.
        auto system = std::make_shared<GameDirector::AnalyticSystem>();
        system->Add<BackEnd>();
        GameDirector::SetAnalyticSystem(system);
    }

    static void Frame() { Engine::FrameLoop::Tick(1.0f / 60.0f); }

    // Joining before returning means the lines are already logged when the caller checks the
    // journal or runs a frame. The callback must not throw, since an exception leaving a thread
    // function ends the process.
    static void OnAnotherThread(const std::function<void()>& write) { std::thread(write).join(); }

    // Builds the expected record: reports of logged exceptions count as fatal and carry no
    // parameters. The thread stays at its default here; tests that care about it check that field
    // separately.
    static AnalyticRecord Report(char by, const char* description) {
        return {by, "exception", description, {}, true, {}};
    }
};

// An empty reported list means that the line must not reach analytics at all.
struct LineCase {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> reported;  // descriptions, each fatal
};

void PrintTo(const LineCase& test, std::ostream* out) {
    *out << test.name;
}

class ExceptionLineTest : public ExceptionForwardingTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ExceptionLineTest, OnlyExceptionLinesAreReportedAtOnceOnTheMainThread) {
    ReportTo<AnalyticsA>();
    GameDirector::EnableAnalyticForException();
    GetParam().write();
    std::vector<AnalyticRecord> expected;
    for (const std::string& description : GetParam().reported)
        expected.push_back(Report('A', description.c_str()));
    // No frame is run before this comparison, so a report put off until the next tick would be
    // missing and fail the test.
    EXPECT_EQ(RecordingAnalytics::journal, expected);
    for (const AnalyticRecord& record : RecordingAnalytics::journal)
        EXPECT_EQ(record.thread, std::this_thread::get_id());
}

// A description is the message, "::" and the context, and the separator stays when the context is
// empty, giving "bad card::". The Error rows, one of them with a context, show that neither the
// level nor a context makes a line an exception.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExceptionLineTest,
    ::testing::Values(
        LineCase{"Exception",
                 [] { Engine::Log::Exception("bad card", "CardView on Table/Hand"); },
                 {"bad card::CardView on Table/Hand"}},
        LineCase{"ExceptionWithoutContext", [] { Engine::Log::Exception("bad card", ""); }, {"bad card::"}},
        LineCase{"CaughtException",
                 [] {
                     // CurrentException takes its message from the exception being handled, so it
                     // has to be called inside the catch block.
                     try {
                         throw std::out_of_range("slot 3");
                     } catch (...) {
                         Engine::Log::CurrentException("the main thread");
                     }
                 },
                 {"slot 3::the main thread"}},
        LineCase{"Warning", [] { Engine::Log::Warning("low balance"); }, {}},
        LineCase{"Error", [] { Engine::Log::Error("save failed"); }, {}},
        LineCase{"ErrorWithContext",
                 [] { Engine::Log::Write(Engine::LogLevel::Error, "save failed", "Profile"); },
                 {}},
        LineCase{"Info", [] { Engine::Log::Info("dealt"); }, {}}),
    [](const ::testing::TestParamInfo<LineCase>& test) { return std::string(test.param.name); });

TEST_F(ExceptionForwardingTest, NothingIsReportedBeforeItIsEnabledAndEnablingTwiceReportsOnce) {
    ReportTo<AnalyticsA>();
    // Must not be kept for later either: the journal compared at the end holds just the "late"
    // report.
    Engine::Log::Exception("early", "Menu");
    EXPECT_TRUE(RecordingAnalytics::journal.empty());
    GameDirector::EnableAnalyticForException();
    // If the second call registered another listener, "late" would appear twice in the journal.
    GameDirector::EnableAnalyticForException();
    Engine::Log::Exception("late", "Menu");
    EXPECT_EQ(RecordingAnalytics::journal, (std::vector<AnalyticRecord>{Report('A', "late::Menu")}));
}

TEST_F(ExceptionForwardingTest, WithTheDefaultSetUpTheConsoleShowsTheReportAfterTheException) {
    // ReportTo is left out on purpose, so the report goes to the default system, which writes it
    // as an Error line of its own. Exactly two lines are expected, so that line must not set off a
    // further report.
    GameDirector::EnableAnalyticForException();
    Engine::Log::Exception("bad card", "CardView");
    EXPECT_EQ(Lines(Engine::LogLevel::Error),
              (std::vector<std::string>{"An exception escaped in CardView: bad card",
                                        "[Analytic] - Log Exception - bad card::CardView"}));
}

TEST_F(ExceptionForwardingTest, AnotherThreadsExceptionArrivesOnTheMainThreadAtTheNextFrame) {
    ReportTo<AnalyticsA>();
    GameDirector::EnableAnalyticForException();
    OnAnotherThread([] {
        Engine::Log::Exception("lost", "worker");
        Engine::Log::Warning("slow");
    });
    EXPECT_TRUE(RecordingAnalytics::journal.empty()) << "nothing reaches analytics off the main thread";
    Frame();
    // An ASSERT, because front() below needs a record to be there. The warning logged by the same
    // thread must not have been forwarded.
    ASSERT_EQ(RecordingAnalytics::journal, (std::vector<AnalyticRecord>{Report('A', "lost::worker")}));
    EXPECT_EQ(RecordingAnalytics::journal.front().thread, std::this_thread::get_id());
    Frame();
    EXPECT_EQ(RecordingAnalytics::journal.size(), 1u) << "delivered once";
}

TEST_F(ExceptionForwardingTest, AnExceptionLoggedWhileAReportIsDeliveredIsNotReportedAgain) {
    ReportTo<EchoingAnalytics>();
    GameDirector::EnableAnalyticForException();
    // Covers both routes: this one is delivered straight away, the next from within a frame.
    Engine::Log::Exception("first", "Menu");
    OnAnotherThread([] { Engine::Log::Exception("second", "worker"); });
    Frame();
    // The second frame would bring out an echo that had been queued during the first.
    Frame();
    EXPECT_EQ(RecordingAnalytics::journal,
              (std::vector<AnalyticRecord>{Report('E', "first::Menu"), Report('E', "second::worker")}));
}

TEST_F(ExceptionForwardingTest, ABackEndThatThrowsIsLoggedOnceAndTheFrameGoesOn) {
    ReportTo<ThrowingAnalytics>();
    GameDirector::EnableAnalyticForException();
    OnAnotherThread([] { Engine::Log::Exception("lost", "worker"); });
    Frame();
    // Reaching this line shows that the exception did not leave the first tick, and the unchanged
    // journal afterwards shows that the failed report is not tried again.
    Frame();
    EXPECT_EQ(RecordingAnalytics::journal, (std::vector<AnalyticRecord>{Report('T', "lost::worker")}));
    EXPECT_EQ(Lines(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "An exception escaped in worker: lost",
                  "Analytics could not take the exception report \"lost::worker\": offline"}));
}

TEST_F(ExceptionForwardingTest, AResetStopsTheReports) {
    ReportTo<AnalyticsA>();
    GameDirector::EnableAnalyticForException();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    // Installs a back end again after the reset, so an empty journal means that forwarding has
    // stopped and not that there was nowhere to record.
    ReportTo<AnalyticsA>();
    Engine::Log::Exception("after", "Menu");
    EXPECT_TRUE(RecordingAnalytics::journal.empty());
}

class ThreadingTest : public SystemsFixture {};

TEST_F(ThreadingTest, AnExceptionEscapingAnActionIsLoggedWithTheExceptionKind) {
    struct Seen {
        Engine::LogKind kind;
        std::string message, context;
    };
    // Guards seen, which the listener fills on whichever thread writes the line.
    std::mutex lock;
    std::vector<Seen> seen;
    // Can be set once; a second exception line would make set_value throw inside the listener.
    std::promise<void> logged;
    const auto listener = Engine::Log::AddListener([&](const Engine::LogLine& line) {
        std::lock_guard guard(lock);
        seen.push_back({line.kind, std::string(line.message), std::string(line.context)});
        // Set under the lock: the test takes it before its locals go, so the worker is done with them.
        if (line.kind == Engine::LogKind::Exception) logged.set_value();
    });
    // Written by the worker without the lock. The read below is ordered after it by the promise,
    // which is fulfilled later, when the exception is logged.
    std::thread::id ranOn;
    GameDirector::Threading::Run([&] {
        ranOn = std::this_thread::get_id();
        throw std::runtime_error("deck empty");
    });
    // The time limit turns an exception that is never logged into a failed test instead of a hang.
    const bool arrived = logged.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Comes before the ASSERT, which returns from the test on failure and would leave a listener
    // holding references to dead locals.
    Engine::Log::RemoveListener(listener);
    ASSERT_TRUE(arrived);
    std::lock_guard guard(lock);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, Engine::LogKind::Exception);
    EXPECT_EQ(seen[0].message, "deck empty");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the varying rest of the context open.
    EXPECT_EQ(seen[0].context.rfind("Threading.Run on thread ", 0), 0u) << seen[0].context;
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace FrameworkSystemsTest
