/*
 * Steps tweens through fixed amounts of time and compares the values they set, the callbacks they
 * fire and how many are still running. Each test starts tweens on nodes of a scene built in
 * memory, and time moves only through FrameLoop::Tick or the fixture's Run, so every expected
 * value can be worked out by hand. The later tests deal with ownership: tweens are killed by
 * target, tag or handle, die with their node, or are started and killed from callbacks while the
 * update is still going through the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = SceneManager::CreateScene("Test").CreateRoot("Target");
    }
    Node* node = nullptr;
    // Outside the ranges tweened here, so a setter that was never called shows up as -1.
    float value = -1;
};

struct EaseCase {
    Ease ease;
    float atQuarter;  // value of a 0 -> 100 tween after a quarter of its duration
    float atHalf;
};

TEST_F(TweenTest, ValueFollowsTheEasedProgressAndEndsExactlyOnTarget) {
    // With p as the elapsed share, OutQuad is 1 - (1 - p) squared: at a quarter 1 - 0.5625 =
    // 0.4375, hence 43.75. InQuad gives 0.25 squared, 6.25; InOutQuad doubles that to 12.5;
    // OutCubic gives 1 - 0.421875, 57.8125.
    const EaseCase cases[] = {
        {Ease::Linear, 25, 50},       {Ease::OutQuad, 43.75f, 75},       {Ease::InQuad, 6.25f, 25},
        {Ease::InOutQuad, 12.5f, 50}, {Ease::OutCubic, 57.8125f, 87.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        value = -1;
        int completions = 0;
        Tween::To(*node, 0.0f, 100.0f, 2.0f, [this](float v) { value = v; })
            .SetEase(c.ease)
            .OnComplete([&completions] { ++completions; });
        // A frame of zero length already calls the setter, with the start value.
        FrameLoop::Tick(0);
        EXPECT_FLOAT_EQ(value, 0);
        FrameLoop::Tick(0.5f);
        EXPECT_NEAR(value, c.atQuarter, 1e-3);
        FrameLoop::Tick(0.5f);
        EXPECT_NEAR(value, c.atHalf, 1e-3);
        EXPECT_EQ(completions, 0);
        // Two more seconds after the first one, for a tween of two. The value must stop at exactly
        // 100, and the further frames must not complete it a second time.
        Run(4, 0.5f);  // well past the end
        EXPECT_FLOAT_EQ(value, 100);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Tween::RunningCount(), 0);
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    // Sets no ease. At half time OutQuad gives 1 - 0.25 = 0.75, where Linear would give 50.
    Tween::To(*node, 0.0f, 100.0f, 1.0f, [this](float v) { value = v; });
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 75);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    float alpha = 1;
    // This form takes a getter for the start value instead of a fixed number, so it matters when
    // the getter is called.
    Tween::To(
        *node, [&alpha] { return alpha; }, 0.0f, 1.0f, [&alpha](float a) { alpha = a; })
        .SetDelay(0.5f)
        .SetEase(Ease::Linear);
    FrameLoop::Tick(0.25f);
    EXPECT_FLOAT_EQ(alpha, 1);
    alpha = 0.5f;  // changed by someone else before the tween begins
    // The delay of 0.5 s ends with this frame, and the start is read as 0.5.
    FrameLoop::Tick(0.25f);
    FrameLoop::Tick(0.5f);
    // Halfway from 0.5 to 0. Had the start been read when the tween was created, this would be
    // 0.5, halfway from 1.
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenTest, AnEndlessRestartingSequenceOfTwoFadesPulses) {
    float alpha = 1;
    // Getter and setter share one variable, so the second fade starts from the 0.3 at which the
    // first one ended.
    auto setter = [&alpha](float a) { alpha = a; };
    auto getter = [&alpha] { return alpha; };
    Sequence pulse = Tween::CreateSequence();
    pulse.Append(Tween::To(*node, getter, 0.3f, 1.5f, setter).SetEase(Ease::Linear))
        .Append(Tween::To(*node, getter, 1.0f, 1.5f, setter).SetEase(Ease::Linear));
    // -1 means no end, so this sequence stops only when it is killed.
    pulse.SetLoops(-1);
    // One loop lasts 3 s: 1 down to 0.3, then back up. Halfway through either fade the value is
    // 0.65. The time 3.75 is 0.75 s into the second loop and 6.75 is 0.75 s into the third, so
    // both must match the first row.
    const struct {
        float seconds;  // since the start
        float alpha;
    } expected[] = {{0.75f, 0.65f}, {1.5f, 0.3f}, {2.25f, 0.65f},
                    {3.75f, 0.65f}, {4.5f, 0.3f}, {6.75f, 0.65f}};
    float now = 0;
    for (const auto& e : expected) {
        // Tick takes a step, not a point in time, so the table's times are turned into
        // differences. The step from 2.25 to 3.75 passes over the end of a loop.
        FrameLoop::Tick(e.seconds - now);
        now = e.seconds;
        EXPECT_NEAR(alpha, e.alpha, 1e-4) << "at " << e.seconds << " s";
    }
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(Tween::Kill(*node), 1);  // the sequence took its first step's target
    FrameLoop::Tick(0.5f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, SequenceStepsJoinIntervalsAndCallbacksKeepTheirPlaces) {
    std::vector<std::string> events;
    float x = 0;
    float y = 0;
    Sequence s = Tween::CreateSequence();
    // Join starts its tween together with the step before it. The timeline is x from 0 to 1 s, y
    // from 0 to 0.5 s, a pause until 2 s, then the callback.
    s.Append(Tween::To(*node, 0.0f, 1.0f, 1.0f, [&x](float v) { x = v; }).SetEase(Ease::Linear))
        .Join(Tween::To(*node, 0.0f, 2.0f, 0.5f, [&y](float v) { y = v; }).SetEase(Ease::Linear))
        .AppendInterval(1.0f)
        .AppendCallback([&events] { events.push_back("callback"); });
    s.OnComplete([&events] { events.push_back("complete"); });
    FrameLoop::Tick(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    // A quarter of a second is half of y's duration, so y is at 1 of 2 while x is at 0.25.
    EXPECT_FLOAT_EQ(y, 1.0f);
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    FrameLoop::Tick(1.0f);  // 1.75 s: inside the interval
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(events.empty());
    FrameLoop::Tick(0.5f);
    // At 2.25 s both events fall into the same frame, and the sequence's last callback must come
    // before its completion.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, YoyoLoopsRunEveryOtherLoopBackwards) {
    int completions = 0;
    Tween::To(*node, 0.0f, 10.0f, 1.0f, [this](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&completions] { ++completions; });
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    // 1.25 s in all: a quarter of the way back from 10, so 7.5.
    FrameLoop::Tick(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    FrameLoop::Tick(1.0f);
    // An even number of yoyo loops ends at the start value, and completion fires once for the
    // whole run, not once per loop.
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensAndCanCompleteThem) {
    Node* other = SceneManager::CreateNode("Other");
    float mine = 0;
    float theirs = 0;
    int completions = 0;
    Tween::To(*node, 0.0f, 1.0f, 1.0f, [&mine](float v) { mine = v; }).OnComplete([&completions] {
        ++completions;
    });
    Tween::To(*other, 0.0f, 1.0f, 1.0f, [&theirs](float v) { theirs = v; });
    FrameLoop::Tick(0.5f);
    // With true as the second argument, the kill first moves the tween to its end value and fires
    // its completion; the return value counts the tweens killed.
    EXPECT_EQ(Tween::Kill(*node, true), 1);
    EXPECT_FLOAT_EQ(mine, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(*node));
    EXPECT_TRUE(Tween::IsTweening(*other));
    FrameLoop::Tick(1.0f);
    // A later frame must not complete the killed tween again.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(theirs, 1);
}

TEST_F(TweenTest, KillByTagLeavesTheTargetsOtherTweens) {
    Tween::Scale(*node, 2.0f, 1.0f).SetTag("pulse");
    Tween::LocalMove(*node, {100, 0, 0}, 1.0f);
    EXPECT_EQ(Tween::KillTag(*node, "pulse"), 1);
    FrameLoop::Tick(1.0f);
    // The scale tween was killed before its first frame, so it never touched the node; a kill by
    // tag doesn't jump to the end either.
    EXPECT_EQ(node->localScale, (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(node->localPosition.x, 100);
}

TEST_F(TweenTest, ATweenDiesWithItsNodeWithoutCompleting) {
    bool completed = false;
    Tween::LocalMove(*node, {100, 0, 0}, 1.0f).OnComplete([&completed] { completed = true; });
    FrameLoop::Tick(0.5f);
    node->Destroy();
    // Runs well past the tween's one second, so a completion that was still pending would have had
    // its chance.
    Run(3, 0.5f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, ATweenOfAnInactiveNodePausesAndGoesOnWhenActiveAgain) {
    Node* child = node->CreateChild("Child");
    Tween::LocalMoveX(*child, 100, 1.0f).SetEase(Ease::Linear);
    FrameLoop::Tick(0.25f);
    // The parent is switched off, not the child that is being tweened; being inactive through a
    // parent is enough to pause it.
    node->SetActive(false);
    // A whole second, as long as the tween itself. If paused time counted, the child would be at
    // 100.
    Run(4, 0.25f);
    EXPECT_FLOAT_EQ(child->localPosition.x, 25);
    node->SetActive(true);
    FrameLoop::Tick(0.25f);
    EXPECT_FLOAT_EQ(child->localPosition.x, 50);
}

TEST_F(TweenTest, RotationModesTakeTheShortWayOrTheWholeAngle) {
    // Shortest from 0 to 360 is no turn at all, while FullAngle passes through 180. From 350 to 10
    // the short way is 20 degrees forward, so halfway the angle reads 360 and isn't wrapped to 0;
    // from 10 to 350 it is 20 degrees back, halfway at 0.
    const struct {
        float from;
        float to;
        RotateMode mode;
        float atHalf;
    } cases[] = {
        {0, 360, RotateMode::FullAngle, 180}, {0, 360, RotateMode::Shortest, 0},
        {10, 350, RotateMode::Shortest, 0},   {350, 10, RotateMode::Shortest, 360},
        {0, 90, RotateMode::Shortest, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        node->localRotation = c.from;
        Tween::Rotate(*node, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        FrameLoop::Tick(0.5f);
        EXPECT_NEAR(node->localRotation, c.atHalf, 1e-3);
        // The tween is only half done here and would go on turning the node during the next row.
        Tween::Kill(*node);
    }
}

TEST_F(TweenTest, MoveReachesAWorldTargetThroughAnOffsetParent) {
    // The target is given in world space, so it has to be converted for a moved and scaled parent.
    // Counting only this offset and scale, (500, 700) becomes (500 - 100) / 2 = 200 and (700 - 50)
    // / 2 = 325.
    node->localPosition = {100, 50, 0};
    node->localScale = {2, 2, 1};
    Node* child = node->CreateChild("Child");
    Tween::Move(*child, {500, 700, 0}, 0.5f);
    Run(2, 0.5f);
    EXPECT_NEAR(child->Position().x, 500, 1e-3);
    EXPECT_NEAR(child->Position().y, 700, 1e-3);
}

TEST_F(TweenTest, CallbacksThatStartAndKillTweensDuringTheUpdateAreSafe) {
    Node* other = SceneManager::CreateNode("Other");
    float second = 0;
    Tween::To(*other, 0.0f, 1.0f, 5.0f, [](float) {});
    // The completion runs while the update is stepping the tweens; it both removes one and adds
    // one.
    Tween::To(*node, 0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] {
        Tween::Kill(*other);
        Tween::To(*node, 0.0f, 1.0f, 1.0f, [&second](float v) { second = v; }).SetEase(Ease::Linear);
    });
    FrameLoop::Tick(0.5f);
    EXPECT_FALSE(Tween::IsTweening(*other));
    EXPECT_FLOAT_EQ(second, 0);  // started during the update: first stepped next frame
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, KillingATargetFromACompletionLeavesTheRestOfTheUpdateWhole) {
    // The killer comes first in the update; what it kills and what follows are later in the list.
    Node* victim = SceneManager::CreateNode("Victim");
    Node* bystander = SceneManager::CreateNode("Bystander");
    float victimValue = 0;
    float bystanderValue = 0;
    bool victimCompleted = false;
    // Fires in the same frame in which the victim would reach its end, and checks that the kill
    // found exactly one tween.
    Tween::DelayedCall(*node, 0.5f, [&] { EXPECT_EQ(Tween::Kill(*victim), 1); });
    Tween::To(*victim, 0.0f, 1.0f, 0.5f, [&victimValue](float v) { victimValue = v; })
        .SetEase(Ease::Linear)
        .OnComplete([&victimCompleted] { victimCompleted = true; });
    Tween::To(*bystander, 0.0f, 1.0f, 1.0f, [&bystanderValue](float v) {
        bystanderValue = v;
    }).SetEase(Ease::Linear);
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(victimValue, 0);  // killed before its turn in the same update
    EXPECT_FALSE(victimCompleted);
    // The tween after the killed one gets its step exactly once: 0.5 of 1 second.
    EXPECT_FLOAT_EQ(bystanderValue, 0.5f);
    EXPECT_FALSE(Tween::IsTweening(*victim));
    FrameLoop::Tick(0.5f);
    EXPECT_FLOAT_EQ(bystanderValue, 1);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, KillingWithCompletionFiresInTheOrderTheTweensStarted) {
    std::vector<std::string> completed;
    // Returns the handle so that a single tween can be killed later. The name is captured by
    // value, since the parameter is gone when the completion runs.
    auto start = [&](const char* name) {
        return Tween::To(*node, 0.0f, 1.0f, 5.0f, [](float) {}).OnComplete([&completed, name] {
            completed.emplace_back(name);
        });
    };
    start("a");
    TweenHandle b = start("b");
    start("c");
    start("d");
    b.Kill();  // leaves a hole among the target's tweens
    // Started during the update, this one is stepped from the next frame: it still comes last.
    Tween::DelayedCall(*SceneManager::CreateNode("Timer"), 0.0f, [&] {
        start("e");
        // a, c, d and e are left: b was killed earlier, and e counts although it hasn't been
        // stepped yet.
        EXPECT_EQ(Tween::Kill(*node, true), 4);
    });
    // A delay of 0 makes the call fire in this very frame.
    FrameLoop::Tick(0.1f);
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_FALSE(Tween::IsTweening(*node));
}

TEST_F(TweenTest, ATweenGivenAnotherTargetIsKilledWithThatTarget) {
    Node* owner = SceneManager::CreateNode("Owner");
    Node* step = SceneManager::CreateNode("Step");
    // In the first row the tween moves one node but is owned by another through SetTarget. In the
    // second, the sequence takes its owner from the first tween appended to it.
    const struct {
        const char* name;
        std::function<TweenHandle()> start;  // runs a tween of `node` that `owner` or `step` owns
        Node* killer;
    } cases[] = {
        {"handle", [&] { return Tween::LocalMoveX(*node, 100, 1.0f).SetTarget(*owner); }, owner},
        {"sequence", [&] { return Tween::CreateSequence().Append(Tween::LocalMoveX(*step, 100, 1.0f)); },
         step},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenHandle tween = c.start();
        FrameLoop::Tick(0.25f);
        // Finds nothing, even in the first row where this is the node being moved: a kill goes by
        // owner, not by what the tween changes.
        EXPECT_EQ(Tween::Kill(*node), 0);
        EXPECT_TRUE(Tween::IsTweening(*c.killer));
        EXPECT_EQ(Tween::Kill(*c.killer), 1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(Tween::RunningCount(), 0);
    }
}

}  // namespace
