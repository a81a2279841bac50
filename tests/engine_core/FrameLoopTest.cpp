#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class Owner : public Component {};

class FrameLoopTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = SceneManager::CreateScene("Frames").CreateRoot("Mover");
        owner = node->AddComponent<Owner>();
    }
    Node* node = nullptr;
    Owner* owner = nullptr;
};

Routine WatchX(const Node& node, std::vector<float>& seen) {
    for (;;) {
        co_await NextFrame{};
        seen.push_back(node.localPosition.x);
    }
}

Routine CountFrames(int& frames) {
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

// The routine is started before the first tween exists, so the phases are not in the order
// they were added: the frame's order still puts the tweens first.
TEST_F(FrameLoopTest, RoutinesSeeTheValuesTweenedInTheirOwnFrame) {
    std::vector<float> seen;
    (void)RoutineScheduler::Start(*owner, WatchX(*node, seen));
    Tween::LocalMoveX(*node, 100, 1.0f).SetEase(Ease::Linear);
    float before = node->localPosition.x;
    for (int frame = 0; frame < 6; ++frame) {
        Run(1, 0.125f);
        SCOPED_TRACE(frame);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), node->localPosition.x);
    }
    EXPECT_GT(node->localPosition.x, before);
    EXPECT_LT(node->localPosition.x, 100);
}

// What belongs to no scene outlives every scene's teardown: only the fresh start ends it.
TEST_F(FrameLoopTest, ResetForgetsTweensRoutinesSuspensionAndTheClock) {
    Object keeper;
    int frames = 0;
    float value = 0;
    (void)RoutineScheduler::Start(keeper, CountFrames(frames));
    Tween::To(keeper, 0.0f, 1.0f, 10.0f, [&value](float v) { value = v; });
    Run(3, 0.25f);
    ASSERT_EQ(frames, 3);
    ASSERT_GT(value, 0);
    FrameLoop::SetApplicationSuspended(true);

    FrameLoop::Reset();
    float valueAtReset = value;
    EXPECT_EQ(SceneManager::FindNode("Mover"), nullptr);
    EXPECT_FALSE(FrameLoop::ApplicationSuspended());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeSinceStart(), 0);
    EXPECT_EQ(Tween::RunningCount(), 0);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    Run(2, 0.25f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(value, valueAtReset);
    EXPECT_EQ(Time::FrameCount(), 2);
}

// Notes its hooks as "<name>:<hook>"; switches `victim` off in its Update when given one.
class HookJournal : public Component {
public:
    HookJournal(std::string name, std::vector<std::string>& journal, Component* victim = nullptr)
        : _name(std::move(name)), _journal(journal), _victim(victim) {}
    void Update(float) override {
        _journal.push_back(_name + ":update");
        if (_victim) _victim->SetEnabled(false);
    }
    void LateUpdate(float) override { _journal.push_back(_name + ":late"); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    Component* _victim;
};

Routine NoteFrame(std::vector<std::string>& journal) {
    for (;;) {
        co_await NextFrame{};
        journal.push_back("routine");
    }
}

// Every Update of the frame first, then the late hooks in the same order, then the routines;
// a component switched off by an Update of the frame gets no late hook.
TEST_F(FrameLoopTest, LateUpdateRunsAfterEveryUpdateAndBeforeRoutines) {
    std::vector<std::string> journal;
    node->AddComponent<HookJournal>("a", journal);
    auto* b = node->CreateChild("Second")->AddComponent<HookJournal>("b", journal);
    node->CreateChild("Third")->AddComponent<HookJournal>("c", journal, b);
    (void)RoutineScheduler::Start(*owner, NoteFrame(journal));
    Run(1, 0.1f);
    journal.clear();
    b->SetEnabled(true);
    Run(1, 0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:update", "b:update", "c:update", "a:late", "c:late", "routine"}));
}

TEST_F(FrameLoopTest, UnscaledTimeSinceStartIgnoresTheTimeScaleAndSuspension) {
    Time::SetTimeScale(0.5f);
    Run(4, 0.25f);
    FrameLoop::SetApplicationSuspended(true);
    Run(2, 0.25f);
    FrameLoop::SetApplicationSuspended(false);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 1.0);
    FrameLoop::Reset();
    EXPECT_EQ(Time::UnscaledTimeSinceStart(), 0);
}

}  // namespace
