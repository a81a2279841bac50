/*
 * Checks when routines resume, how they nest, what ends them and what becomes of their exceptions.
 * A test starts a coroutine on a component, advances the engine a known number of frames of fixed
 * length, and compares the frame or trace the coroutine noted with the expected one. Many
 * coroutines write through references to the test's local variables, so those must live until the
 * routine has ended or is no longer resumed. Tests that loop over cases needing a clock at zero
 * reset the frame loop and then build the scene again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace {

class Runner : public Component {};

// Gives each test a node with one component to own its routines. A routine's life is tied to that
// owner, so destroying or deactivating the node ends it.
class RoutineTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = SceneManager::CreateScene("Test").CreateRoot("Runner");
        runner = node->AddComponent<Runner>();
    }
    Node* node = nullptr;
    Runner* runner = nullptr;
};

// The result goes out through a reference and stays at the caller's starting value, -1 in these
// tests, until the wait is over.
Routine WaitThenMark(float seconds, int& frameDone) {
    co_await WaitSeconds{seconds};
    frameDone = static_cast<int>(Time::FrameCount());
}

TEST_F(RoutineTest, WaitSecondsCountsGameTime) {
    // The wait is measured in scaled time: at scale 0.5 a frame of 0.25 s adds 0.125 s, so one
    // second takes 8 frames, while at scale 2 it takes 2.
    const struct {
        float timeScale;
        float frameSeconds;
        float wait;
        int resumeFrame;  // the first frame whose game time reaches the wait
    } cases[] = {
        {1, 0.25f, 1.0f, 4}, {1, 1.0f / 60, 1.0f, 60}, {0.5f, 0.25f, 1.0f, 8},
        {2, 0.25f, 1.0f, 2}, {1, 0.25f, 0.0f, 1},  // a zero wait still goes on only in the next frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", frame " << c.frameSeconds);
        // Brings the frame count back to 0, so that the recorded frame can be compared with the
        // table directly. The scene goes with it, so the node and the component have to be made
        // again before use.
        FrameLoop::Reset();
        node = SceneManager::CreateScene("Test").CreateRoot("Runner");
        runner = node->AddComponent<Runner>();
        Time::SetTimeScale(c.timeScale);
        int frameDone = -1;
        RoutineHandle handle = RoutineScheduler::Start(*runner, WaitThenMark(c.wait, frameDone));
        EXPECT_TRUE(RoutineScheduler::IsRunning(handle));
        // The three extra frames let a late resume show up as a wrong frame number rather than as
        // a missing one.
        Run(c.resumeFrame + 3, c.frameSeconds);
        EXPECT_EQ(frameDone, c.resumeFrame);
        EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
    }
}

TEST_F(RoutineTest, GameTimeStandsStillWhileTheApplicationIsSuspended) {
    int frameDone = -1;
    (void)RoutineScheduler::Start(*runner, WaitThenMark(1.0f, frameDone));
    Run(2, 0.25f);
    FrameLoop::SetApplicationSuspended(true);
    // Twenty frames of 0.25 s would cover the wait many times over if suspended time counted.
    Run(20, 0.25f);
    EXPECT_EQ(frameDone, -1);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    FrameLoop::SetApplicationSuspended(false);
    Run(1, 0.25f);
    EXPECT_EQ(frameDone, -1);
    Run(1, 0.25f);
    // Two frames before the suspension and two after it make up the full second. The result 4 also
    // shows that the suspended frames were left out of the frame count.
    EXPECT_EQ(frameDone, 4);
}

Routine Steps(std::vector<std::string>& trace, const bool& ready) {
    trace.push_back("start");
    co_await NextFrame{};
    trace.push_back("frame " + std::to_string(Time::FrameCount()));
    // The condition captures the caller's flag by reference, so each check sees its present value
    // and not the one it had at the start.
    co_await WaitUntil{[&ready] { return ready; }};
    trace.push_back("ready " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenFrameByFrame) {
    std::vector<std::string> trace;
    bool ready = false;
    (void)RoutineScheduler::Start(*runner, Steps(trace, ready));
    // Start itself runs the body as far as its first wait, before any frame has passed.
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    Run(3, 0.1f);
    // Set after frame 3, so the next check, in frame 4, is the first that can succeed.
    ready = true;
    Run(1, 0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "frame 1", "ready 4"}));
}

Routine Inner(std::vector<std::string>& trace) {
    trace.push_back("inner begins");
    co_await WaitSeconds{0.5f};
    trace.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& trace) {
    co_await Inner(trace);
    trace.push_back("outer goes on at " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    std::vector<std::string> trace;
    (void)RoutineScheduler::Start(*runner, Outer(trace));
    Run(3, 0.25f);
    // Half a second at 0.25 s a frame ends in frame 2, and the outer routine goes on in that same
    // frame: returning from a nested routine costs no extra one.
    EXPECT_EQ(trace, (std::vector<std::string>{"inner begins", "inner ends", "outer goes on at 2"}));
}

Routine WaitsSeconds(float seconds) {
    co_await WaitSeconds{seconds};
}

// Never ends by itself; it keeps the scheduler busy in every frame.
Routine WaitsEveryFrame() {
    for (;;) co_await NextFrame{};
}

Routine WaitsUntil(const bool& ready) {
    co_await WaitUntil{[&ready] { return ready; }};
}

Routine AwaitsWaitsSeconds(float seconds) {
    co_await WaitsSeconds(seconds);
}

// What an idle host sleeps on: the time left on the earliest timed wait, nothing to wait for
// while a routine looks again every frame.
TEST_F(RoutineTest, NextResumeIsTheEarliestWaitOfTheRunningRoutines) {
    // Declared outside the table because one case's condition refers to it for as long as that
    // routine waits.
    const bool never = false;
    const struct {
        const char* what;
        // Functions that make the routines, not the routines themselves, so each is created only
        // after the reset for its own case.
        std::vector<std::function<Routine()>> routines;
        // The time spent is taken off the shortest wait: 0.5 - 0.25 leaves 0.25 beside a
        // two-second wait. A frame wait or a condition brings the answer down to 0, whatever timed
        // waits run beside it.
        double left;  // after one frame of a quarter of a second
    } cases[] = {
        {"a timed wait", {[] { return WaitsSeconds(1); }}, 0.75},
        {"the earlier of two", {[] { return WaitsSeconds(2); }, [] { return WaitsSeconds(0.5f); }}, 0.25},
        {"a wait inside an awaited routine", {[] { return AwaitsWaitsSeconds(1.5f); }}, 1.25},
        {"a frame wait beside a timed one",
         {[] { return WaitsSeconds(1); }, [] { return WaitsEveryFrame(); }},
         0},
        {"a condition", {[&never] { return WaitsUntil(never); }}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrameLoop::Reset();
        node = SceneManager::CreateScene("Test").CreateRoot("Runner");
        runner = node->AddComponent<Runner>();
        // With nothing running there is nothing to wake for, which is reported as infinity and not
        // as 0, since 0 means the next frame is needed.
        EXPECT_EQ(RoutineScheduler::NextResumeIn(Time::TimeSinceStart()),
                  std::numeric_limits<double>::infinity());
        for (const auto& make : c.routines) (void)RoutineScheduler::Start(*runner, make());
        Run(1, 0.25f);
        EXPECT_NEAR(RoutineScheduler::NextResumeIn(Time::TimeSinceStart()), c.left, 1e-4);
    }
}

// Waits a frame before throwing, so the exception arises in a frame's step and not inside the call
// to Start.
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("card missing");
}

Routine Catches(std::string& caught) {
    try {
        // An exception that ends the awaited routine is thrown again at this point, so an ordinary
        // try block around the await can catch it.
        co_await Throws();
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    // A child node makes the expected context a path of two names, which shows that the log names
    // the place in the tree and not just the node.
    Node* seat = node->CreateChild("Seat");
    Runner* seated = seat->AddComponent<Runner>();
    std::vector<std::pair<LogKind, std::string>> heard;
    Log::ListenerId id = Log::AddListener([&heard](const LogLine& line) {
        heard.emplace_back(line.kind, std::string(line.message) + "::" + std::string(line.context));
    });
    RoutineHandle handle = RoutineScheduler::Start(*seated, Throws());
    Run(2, 0.1f);
    // The listener writes into a local vector, so it has to be removed before that vector goes out
    // of scope.
    Log::RemoveListener(id);
    EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
    // Two frames were run but there is one line: the routine ended with its exception and was not
    // resumed in the second.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("card missing"), std::string::npos);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, LogKind::Exception);
    EXPECT_EQ(heard[0].second,
              "card missing::a routine of component '" + seated->TypeName() + "' on node 'Runner/Seat'");
}

TEST_F(RoutineTest, ANestedRoutinesExceptionReachesTheAwaitingRoutine) {
    std::string caught;
    (void)RoutineScheduler::Start(*runner, Catches(caught));
    Run(2, 0.1f);
    EXPECT_EQ(caught, "card missing");
    // Since the awaiting routine dealt with the exception, the scheduler has nothing to report.
    EXPECT_TRUE(logged.empty());
}

struct Counter {
    int ticks = 0;
};

Routine CountFrames(Counter& counter) {
    for (;;) {
        co_await NextFrame{};
        ++counter.ticks;
    }
}

// Each way of ending is tried on a fresh node after two counted frames. Two more frames must leave
// the count at 2.
TEST_F(RoutineTest, RoutinesEndWithTheirNodeOrWhenItIsDeactivatedOrStopped) {
    const struct {
        const char* how;
        void (*end)(Node&, Runner&, RoutineHandle);
    } cases[] = {
        {"destroyed", [](Node& n, Runner&, RoutineHandle) { n.Destroy(); }},
        {"deactivated", [](Node& n, Runner&, RoutineHandle) { n.SetActive(false); }},
        {"stopped", [](Node&, Runner&, RoutineHandle h) { RoutineScheduler::Stop(h); }},
        {"all stopped", [](Node&, Runner& r, RoutineHandle) { RoutineScheduler::StopAll(r); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        node = SceneManager::CreateNode("Runner");
        runner = node->AddComponent<Runner>();
        // Lives for one round of the loop while the endless routine holds a reference to it, so a
        // routine that survived its ending would write to a dead object.
        Counter counter;
        RoutineHandle handle = RoutineScheduler::Start(*runner, CountFrames(counter));
        Run(2, 0.1f);
        EXPECT_EQ(counter.ticks, 2);
        // In the first case the node is gone by the time of the cleanup, where the raw pointer
        // would dangle. The handle tells that case from the other three, whose nodes are destroyed
        // there.
        Ref<Node> alive(node);
        c.end(*node, *runner, handle);
        Run(2, 0.1f);
        EXPECT_EQ(counter.ticks, 2);
        EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
        if (alive) alive->Destroy();
    }
}

Routine DestroysItsOwnNode(Node& node, int& after) {
    co_await NextFrame{};
    node.Destroy();
    ++after;  // still safe: destruction waits for the frame's end
    // The routine is suspended here when its node goes away, so it is never resumed and the second
    // increment does not happen.
    co_await NextFrame{};
    ++after;
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnNode) {
    int after = 0;
    Ref<Runner> ref(runner);
    (void)RoutineScheduler::Start(*runner, DestroysItsOwnNode(*node, after));
    Run(3, 0.1f);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(ref);
    // The routine has been dropped from the scheduler and not merely left waiting for a frame that
    // never comes.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

}  // namespace
