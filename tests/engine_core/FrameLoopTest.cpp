#include <gtest/gtest.h>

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

}  // namespace
