#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pace.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class PaceRunner : public Component {};

// The frame in which each thing a paced routine leads to came to its end (-1: not yet).
struct Ends {
    int wait = -1;
    int childWait = -1;
    int tween = -1;
    int chainedTween = -1;
};

int Frame() {
    return static_cast<int>(Time::FrameCount());
}

Routine Child(Ends& ends) {
    co_await WaitSeconds{1};
    ends.childWait = Frame();
}

// A wait, a nested routine's wait, then a tween started after the waits (in a later step than
// the one that started the routine) and a tween started by that tween's completion.
Routine Paced(Node& target, Ends& ends) {
    co_await WaitSeconds{1};
    ends.wait = Frame();
    co_await Child(ends);
    Tween::To(target, 0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&target, &ends] {
        ends.tween = Frame();
        Tween::To(target, 0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&ends] {
            ends.chainedTween = Frame();
        });
    });
}

Routine Bystander(int& end) {
    co_await WaitSeconds{1};
    end = Frame();
}

class PaceTest : public EngineTest::EngineFixture {};

TEST_F(PaceTest, EverythingAPacedRoutineLeadsToKeepsItsPaceAndNothingElseDoes) {
    const struct {
        float pace;
        // In frames of 0.25 s: each second of the routine's is 4 * pace frames, and a tween
        // started in a frame's step goes from the frame after.
        Ends ends;
    } cases[] = {
        {1, {4, 8, 13, 17}},
        {0.5f, {2, 4, 7, 9}},
        {0.25f, {1, 2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pace " << c.pace);
        FrameLoop::Reset();
        Node* node = SceneManager::CreateScene("Test").CreateRoot("Runner");
        auto* runner = node->AddComponent<PaceRunner>();
        Ends ends;
        {
            const Pace::Scope scope(c.pace);
            (void)RoutineScheduler::Start(*runner, Paced(*node, ends));
        }
        // Started beside it, outside the scope: the normal pace.
        int bystanderEnd = -1;
        int bystanderTweenEnd = -1;
        (void)RoutineScheduler::Start(*runner, Bystander(bystanderEnd));
        Tween::To(*node, 0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { bystanderTweenEnd = Frame(); });
        EXPECT_EQ(Pace::Current(), 1);

        Run(20, 0.25f);
        EXPECT_EQ(ends.wait, c.ends.wait);
        EXPECT_EQ(ends.childWait, c.ends.childWait);
        EXPECT_EQ(ends.tween, c.ends.tween);
        EXPECT_EQ(ends.chainedTween, c.ends.chainedTween);
        EXPECT_EQ(bystanderEnd, 4);
        EXPECT_EQ(bystanderTweenEnd, 4);
        EXPECT_EQ(Pace::Current(), 1) << "a step or a completion left its pace in force";
    }
}

TEST_F(PaceTest, ScopesNestAndAFactorOfNothingIsTakenAsOne) {
    {
        const Pace::Scope outer(0.5f);
        {
            const Pace::Scope inner(0.25f);
            EXPECT_EQ(Pace::Current(), 0.25f);
        }
        EXPECT_EQ(Pace::Current(), 0.5f);
        {
            const Pace::Scope none(0);
            EXPECT_EQ(Pace::Current(), 1);
        }
        {
            const Pace::Scope negative(-2);
            EXPECT_EQ(Pace::Current(), 1);
        }
    }
    EXPECT_EQ(Pace::Current(), 1);
}

}  // namespace
