#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace ScenesTest {
namespace {

using Engine::LogLevel;
using Strings = std::vector<std::string>;

// Frames of the fades' clips (0.25 s) at the fixture's 60 a second.
constexpr int ClipFrames = 15;

class TarnSceneMotionFadeInOutTest : public ManagerFixture {
protected:
    // Runs frames until `done` holds (at most 10 s of them) and counts them.
    static int FramesUntil(const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames < 600; ++frames) Run();
        return frames;
    }
    // Runs frames until the animator of `scene` plays `state`. The animator is held from call to
    // call, since a scene being removed has already left the manager's stacks.
    bool RunUntilPlaying(Engine::Ref<Engine::Animator>& animator, const std::string& scene,
                         const std::string& state) const {
        auto playing = [&] {
            if (Controller* controller = animator ? nullptr : Scene(scene))
                animator = controller->GetNode()->GetComponent<Engine::Animator>();
            return animator && animator->CurrentStateName() == state;
        };
        FramesUntil(playing);
        return playing();
    }
};

// A scene fades in over the home and out again on the engine's animator: each fade lasts its
// clip, holds the shield, ends on the clip's end event, and the job goes on from there.
TEST_F(TarnSceneMotionFadeInOutTest, ShowAndHidePlayTheirClipsAndEndOnTheClipsEvent) {
    WriteScene({.name = "Other", .cameras = {}, .motion = FadeController});
    Manager& scenes = Start();
    Journal().clear();
    ClearLog();
    Engine::Ref<Engine::Animator> animator;
    const struct {
        const char* fade;
        std::function<void()> ask;
        const char* state;
        Strings journal;  // from the ask to the job's end
    } fades[] = {
        {"show",
         [&] { scenes.AddScene("Other"); },
         "Show",
         {"Other: Hidden", "Home: OnSceneAdded Other", "Home: OnSceneBeingDeactive", "Other: OnSceneLoaded",
          "Other: Show", "Other: Shown"}},
        {"hide",
         [&] { scenes.PopStackScene(); },
         "Hide",
         {"Other: Hide", "Other: Hidden", "Other: OnSceneUnLoaded", "Home: OnSceneRemoved",
          "Home: OnSceneBeingActive"}},
    };
    for (const auto& fade : fades) {
        SCOPED_TRACE(fade.fade);
        Journal().clear();
        fade.ask();
        ASSERT_TRUE(RunUntilPlaying(animator, "Other", fade.state));
        auto* group = animator->GetNode()->GetComponent<Engine::CanvasGroup>();
        Run(ClipFrames / 2);
        EXPECT_GT(group->alpha, 0.0f);
        EXPECT_LT(group->alpha, 1.0f);
        EXPECT_TRUE(scenes.IsBusy());
        EXPECT_TRUE(scenes.IsShieldShown());
        const int rest = FramesUntil([&] { return !scenes.IsBusy(); });
        EXPECT_GE(ClipFrames / 2 + rest, ClipFrames);
        EXPECT_LE(ClipFrames / 2 + rest, ClipFrames + 2);
        EXPECT_FALSE(scenes.IsShieldShown());
        EXPECT_EQ(Journal(), fade.journal);
    }
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    scenes.PushScene("Third");
    Idle();
    EXPECT_EQ(LoadOrder(), Strings{"Third"});
    EXPECT_EQ(Lines(LogLevel::Error), Strings{});
    EXPECT_EQ(Lines(LogLevel::Warning), Strings{});
}

// Clips without the end event: the manager stops waiting after the fade's time and 5 s of grace
// (0.25 + 5 s at 60 frames a second), says so and carries on.
TEST_F(TarnSceneMotionFadeInOutTest, AFadeThatNeverEndsIsGivenUpAfterItsTimeAndTheGrace) {
    WriteScene({.name = "Other", .cameras = {}, .motion = EndlessFade});
    Manager& scenes = Start();
    Engine::Ref<Engine::Animator> animator;
    const struct {
        const char* fade;
        std::function<void()> ask;
        const char* state;
        Strings loaded;  // after the job
    } fades[] = {
        {"show", [&] { scenes.AddScene("Other"); }, "Show", {"Home", "Other"}},
        {"hide", [&] { scenes.PopStackScene(); }, "Hide", {"Home"}},
    };
    for (const auto& fade : fades) {
        SCOPED_TRACE(fade.fade);
        ClearLog();
        fade.ask();
        ASSERT_TRUE(RunUntilPlaying(animator, "Other", fade.state));
        const int waited = FramesUntil([&] { return !scenes.IsBusy(); });
        EXPECT_GE(waited, 60 * 5 + ClipFrames - 1);
        EXPECT_LE(waited, 60 * 5 + ClipFrames + 2);
        EXPECT_FALSE(scenes.IsShieldShown());
        EXPECT_EQ(Lines(LogLevel::Error), Strings{"Scene motion of \"Other\" did not finish"});
        EXPECT_EQ(LoadOrder(), fade.loaded);
    }
}

// Nothing could end the fade's wait: the scene shows and hides at once, each time with the error.
TEST_F(TarnSceneMotionFadeInOutTest, AFadeWithoutAnAnimatorShowsAndHidesAtOnceAndSaysSo) {
    WriteFile("Scenes/Other.json", R"({"name": "Other", "root": {"name": "Other", "components": [
        {"type": "RecordingController"}, {"type": "TarnSceneRoot"}, {"type": "TarnSceneMotionFadeInOut"}]}})");
    Manager& scenes = Start();
    const struct {
        const char* fade;
        std::function<void()> ask;
        Strings loaded;  // after the job
    } fades[] = {
        {"show", [&] { scenes.AddScene("Other"); }, {"Home", "Other"}},
        {"hide", [&] { scenes.PopStackScene(); }, {"Home"}},
    };
    for (const auto& fade : fades) {
        SCOPED_TRACE(fade.fade);
        ClearLog();
        fade.ask();
        EXPECT_LT(FramesUntil([&] { return !scenes.IsBusy(); }), ClipFrames);
        EXPECT_EQ(Lines(LogLevel::Error), Strings{"Scene fade on \"Other\" has no animation state machine"});
        EXPECT_EQ(LoadOrder(), fade.loaded);
    }
}

}  // namespace
}  // namespace ScenesTest
