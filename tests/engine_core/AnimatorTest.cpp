/*
 * Drives the engine's Animator through small controllers and clips written as JSON and checks what
 * each frame does to the node, the parameters and the log. Every test runs on a fixture that
 * points the assets at a temporary folder and fills it with a panel controller and its clips; a
 * test then loads the panel or builds a node, sets parameters and steps frames with Run. Helper
 * components and state behaviours write down the events and hooks they receive, partly in a list
 * shared through Trace(), which has to be cleared between runs. Frame lengths matter throughout:
 * expected poses are worked out from the summed seconds, and a transition shows one frame after
 * the event or exit time that allows it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;

namespace {

// One list for the whole program, because behaviours are created by name from the controller and a
// test has no instance to read from. SetUp empties it; a test that runs several cases has to empty
// it again for each.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Takes "Done" and "Tick"; "Done" completes the animation, as a motion would, when the
// controller has that parameter.
class AnimEventLog final : public Component, public AnimationEventReceiver {
public:
    // The return value says whether the event was taken. Refusing other names is what lets the
    // looping test see the animator's warning about an event nobody takes.
    bool OnAnimationEvent(std::string_view name) override {
        if (name != "Done" && name != "Tick") return false;
        events.emplace_back(name);
        // A test whose controller has no "IsComplete" switches this off, since setting an unknown
        // parameter logs a warning and would spoil its check of the log.
        if (name == "Done" && completes) GetNode()->GetComponent<Animator>()->SetBool("IsComplete", true);
        return true;
    }
    std::vector<std::string> events;
    bool completes = true;
};
// Registration lets the panel layout name this component as a "type".
BJ_REGISTER_COMPONENT(AnimEventLog);

// Records each hook with the state's name. The panel controller puts it on "Show" alone, so the
// other panel states leave no lines in the trace.
class TraceBehaviour final : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator) override {
        Trace().push_back("Enter " + animator.CurrentStateName());
    }
    void OnStateUpdate(Animator& animator, float) override {
        Trace().push_back("Update " + animator.CurrentStateName());
    }
    // The animator still reports the state being left while this runs, which is why the trace
    // reads "Exit Show" and not "Exit Shown".
    void OnStateExit(Animator& animator) override {
        Trace().push_back("Exit " + animator.CurrentStateName());
    }
};
// The controller's "behaviours" list finds the type by this registered name.
BJ_REGISTER_STATE_BEHAVIOUR(TraceBehaviour);

// A panel that shows on a trigger unless locked, completes through its end event and hides
// on a trigger, leaving its hide state at the clip's end.
constexpr const char* _PANEL_CONTROLLER = R"({
  "parameters": [{"name": "IsComplete", "type": "Bool"}, {"name": "IsShow", "type": "Trigger"},
                 {"name": "IsHide", "type": "Trigger"}, {"name": "Locked", "type": "Bool", "default": false}],
  "defaultState": "Hidden",
  "states": [{"name": "Shown"},
             {"name": "Hidden", "clip": "Animations/PanelHidden"},
             {"name": "Show", "clip": "Animations/PanelShow", "behaviours": ["TraceBehaviour"]},
             {"name": "Hide", "clip": "Animations/PanelHide"}],
  "transitions": [{"from": "Any", "to": "Show", "conditions": [{"parameter": "IsShow"}, {"parameter": "Locked", "equals": false}]},
                  {"from": "Any", "to": "Hide", "conditions": [{"parameter": "IsHide"}]},
                  {"from": "Show", "to": "Shown", "conditions": [{"parameter": "IsComplete"}]},
                  {"from": "Hide", "to": "Hidden", "exitTime": 1}]})";

// Panel carries the group that the "Alpha" tracks drive, and its child Box is the target of the
// track with "path": "Box". Renaming either breaks the clips written in SetUp.
constexpr const char* _PANEL_LAYOUT = R"({"name": "Gallery", "root": {"name": "Canvas", "children": [
  {"name": "Panel", "components": [{"type": "CanvasGroup"}, {"type": "AnimEventLog"},
                                   {"type": "Animator", "fields": {"_controller": "Animations/Panel"}}],
   "children": [{"name": "Box"}]}]}})";

// Gives each test its own assets folder holding the panel controller and its three clips. A test
// may overwrite any of these files before it loads them.
class AnimatorTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Trace().clear();
        // The test's name is part of the path, so tests running side by side do not share files.
        _folder =
            std::filesystem::path(::testing::TempDir()) /
            ("animator_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, so a file that should be absent
        // really is.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "Animations");
        AssetsFolder::Set(_folder);
        SceneLoader::SetPathResolver([this](std::string_view p) { return _folder / p; });
        Write("Animations/Panel.json", _PANEL_CONTROLLER);
        // A single key holds alpha at 0 for as long as the panel is hidden.
        Write("Animations/PanelHidden.json",
              R"({"tracks": [{"property": "Alpha", "keys": [{"time": 0, "value": 0}]}]})");
        // Alpha rises linearly while Box eases in, so a test can tell the two curves apart. The
        // "Done" event sits exactly at the clip's end, at 0.5 s.
        Write("Animations/PanelShow.json", R"({"length": 0.5,
            "tracks": [{"property": "Alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]},
                       {"path": "Box", "property": "Position",
                        "keys": [{"time": 0, "value": [0, -100], "ease": "InQuad"}, {"time": 0.5, "value": [0, 0]}]}],
            "events": [{"time": 0.5, "name": "Done"}]})");
        // No "length" is given: the clip lasts until its last key and event, 0.5 s, which the exit
        // time test relies on when it expects 0.4 after 0.2 s.
        Write("Animations/PanelHide.json", R"({
            "tracks": [{"property": "Alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}],
            "events": [{"time": 0.5, "name": "Done"}]})");
    }
    // The engine is reset while the folder and resolver still stand. The resolver captures this
    // fixture, so it must be replaced before the fixture is gone; the files go last.
    void TearDown() override {
        EngineFixture::TearDown();
        SceneLoader::SetPathResolver({});
        AssetsFolder::Set({});
        std::filesystem::remove_all(_folder);
    }
    // Takes the path with its ".json", while controllers and clips are loaded by the same path
    // without it.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((_folder / relative).parent_path());
        std::ofstream(_folder / relative) << text;
    }
    // Loads the panel scene and runs its first frame.
    Node* LoadPanel() {
        SceneManager::AddScene(SceneLoader::LoadFromText(_PANEL_LAYOUT, "Gallery"), LoadSceneMode::Single);
        // The animator enters its default state on a frame, not on loading, so without this the
        // panel would have no current state yet.
        Run(1, 0.1f);
        return SceneManager::ActiveScene()->Find("Canvas/Panel");
    }
    static float Alpha(Node* panel) { return panel->GetComponent<CanvasGroup>()->alpha; }

    std::filesystem::path _folder;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipAndItsEndEventCompletesTheState) {
    Node* panel = LoadPanel();
    auto* animator = panel->GetComponent<Animator>();
    auto* log = panel->GetComponent<AnimEventLog>();
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(Alpha(panel), 0);

    // The transition is taken at the start of the frame and the new clip advances by that same
    // frame: 0.1 s of 0.5 s is 0.2, so alpha is 0.2 and Box stands at -100 + 100 * 0.2 * 0.2 =
    // -96.
    animator->SetTrigger("IsShow");
    Run(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    EXPECT_FALSE(animator->IsTriggerSet("IsShow"));  // used up by the transition
    EXPECT_NEAR(Alpha(panel), 0.2f, 1e-5f);
    EXPECT_NEAR(panel->Find("Box")->localPosition.y, -100 + 100 * 0.04f, 1e-3f);  // InQuad at 0.2

    // 0.1 + 0.25 = 0.35 s, which is 0.7 of the clip and still short of the event.
    Run(1, 0.25f);
    EXPECT_NEAR(Alpha(panel), 0.7f, 1e-5f);
    EXPECT_TRUE(log->events.empty());
    EXPECT_FALSE(animator->GetBool("IsComplete"));

    Run(1, 0.25f);  // past the end: the pose holds the last keys, the event comes once
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_FLOAT_EQ(panel->Find("Box")->localPosition.y, 0);
    EXPECT_EQ(log->events, std::vector<std::string>{"Done"});
    EXPECT_TRUE(animator->GetBool("IsComplete"));

    // The event set "IsComplete" during the last frame, after transitions had been looked at, so
    // "Shown" is entered only now.
    Run(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    Run(3, 0.1f);
    EXPECT_EQ(log->events.size(), 1u);
    // One update for each of the three frames spent in "Show", the entering frame included; the
    // frame that leaves it adds an exit and no update.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Enter Show", "Update Show", "Update Show", "Update Show",
                                                 "Exit Show"}));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(AnimatorTest, TransitionsTakeTheFirstWhoseConditionsHold) {
    const struct {
        const char* name;
        // Applied between the panel's first frame and the one under test.
        std::function<void(Animator&)> set;
        const char* state;  // after one frame
        // A trigger is cleared only by the transition it helps to take. With "Locked" true the
        // transition to "Show" fails and "IsShow" stays set; with both triggers set "Show" is
        // listed first, so "IsHide" is left over.
        bool showStillSet;
        bool hideStillSet;
    } cases[] = {
        {"nothing set", [](Animator&) {}, "Hidden", false, false},
        {"trigger", [](Animator& a) { a.SetTrigger("IsShow"); }, "Show", false, false},
        {"trigger but the bool fails", [](Animator& a) { a.SetBool("Locked", true), a.SetTrigger("IsShow"); },
         "Hidden", true, false},
        {"trigger reset", [](Animator& a) { a.SetTrigger("IsShow"), a.ResetTrigger("IsShow"); }, "Hidden",
         false, false},
        {"two triggers: authored order", [](Animator& a) { a.SetTrigger("IsHide"), a.SetTrigger("IsShow"); },
         "Show", false, true},
        {"bool on its own does not leave the state", [](Animator& a) { a.SetBool("IsComplete", true); },
         "Hidden", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel for each case, so triggers and bools left set by one do not reach the
        // next.
        Node* panel = LoadPanel();
        auto* animator = panel->GetComponent<Animator>();
        c.set(*animator);
        Run(1, 0.1f);
        EXPECT_EQ(animator->CurrentStateName(), c.state);
        EXPECT_EQ(animator->IsTriggerSet("IsShow"), c.showStillSet);
        EXPECT_EQ(animator->IsTriggerSet("IsHide"), c.hideStillSet);
    }
}

TEST_F(AnimatorTest, ExitTimeLeavesTheStateOnceItsClipHasPlayed) {
    Node* panel = LoadPanel();
    auto* animator = panel->GetComponent<Animator>();
    animator->SetTrigger("IsHide");
    Run(1, 0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    // 0.2 s of the 0.5 s clip.
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-5f);
    Run(1, 0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    // At 0.4 s alpha has gone 0.8 of the way from 1 to 0.
    EXPECT_NEAR(Alpha(panel), 0.2f, 1e-5f);
    Run(1, 0.2f);  // reaches 1.2 of the clip: the transition is taken on the next frame
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    Run(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    // The "Hidden" clip holds the alpha at which "Hide" ended, so the change of state does not
    // show.
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
}

TEST_F(AnimatorTest, LoopingClipDeliversEveryRepeatOfItsEventsInOrder) {
    // With no "defaultState" the only state is the one that starts.
    Write("Animations/Spin.json",
          R"({"parameters": [], "states": [{"name": "Spin", "clip": "Animations/SpinClip"}]})");
    // The events are written out of time order on purpose: they must be delivered by time, not by
    // their place in the file.
    Write("Animations/SpinClip.json", R"({"length": 0.2, "loop": true,
        "tracks": [{"property": "Rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 360}]}],
        "events": [{"time": 0.15, "name": "Nobody"}, {"time": 0, "name": "Tick"}, {"time": 0.1, "name": "Done"}]})");
    Node* node = SceneManager::CreateScene("Spin").AddRoot(std::make_unique<Node>("Spinner"));
    auto* log = node->AddComponent<AnimEventLog>();
    // This controller has no parameters, so completing would log a second warning.
    log->completes = false;
    auto* animator = node->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Animations/Spin"));
    // Setting a controller enters no state; that waits for the next frame.
    EXPECT_EQ(animator->CurrentStateName(), "");

    Run(1, 0.05f);  // the event at 0 comes as the state starts
    EXPECT_EQ(log->events, std::vector<std::string>{"Tick"});
    // 0.05 s of 0.2 s is a quarter turn.
    EXPECT_NEAR(node->localRotation, 90, 1e-3f);

    Run(1, 0.28f);  // 0.05 .. 0.33: Done at 0.1, Nobody at 0.15, Tick at 0.2, Done at 0.3
    EXPECT_EQ(log->events, (std::vector<std::string>{"Tick", "Done", "Tick", "Done"}));
    // 0.33 s is one full loop and 0.13 s more: 0.13 / 0.2 * 360 = 234 degrees.
    EXPECT_NEAR(node->localRotation, 234, 1e-2f);
    // Stops the test here if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Animator on 'Spinner': no component takes the event \"Nobody\" of state \"Spin\"");
}

TEST_F(AnimatorTest, ParametersTheControllerLacksAreWarnedAndChangeNothing) {
    Node* panel = LoadPanel();
    auto* animator = panel->GetComponent<Animator>();
    animator->SetBool("Missing", true);
    // The name exists but with another type, and the type has to match too; otherwise this would
    // set the bool checked below.
    animator->SetTrigger("IsComplete");  // a Bool, not a Trigger
    EXPECT_FALSE(animator->GetBool("IsComplete"));
    Run(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    EXPECT_EQ(logged,
              (std::vector<std::string>{"Animator on 'Canvas/Panel': no Bool parameter \"Missing\"",
                                        "Animator on 'Canvas/Panel': no Trigger parameter \"IsComplete\""}));
}

TEST_F(AnimatorTest, ClonedAnimatorsPlayOnTheirOwn) {
    Node* panel = LoadPanel();
    Node* copy = panel->Clone(panel->Parent());
    // Lets the copy enter "Hidden" before its trigger is set.
    Run(1, 0.1f);
    copy->GetComponent<Animator>()->SetTrigger("IsShow");
    Run(1, 0.25f);
    EXPECT_EQ(copy->GetComponent<Animator>()->CurrentStateName(), "Show");
    // 0.25 s of 0.5 s. The original staying at alpha 0 shows that parameters, state and animated
    // targets are not shared between the two.
    EXPECT_NEAR(Alpha(copy), 0.5f, 1e-5f);
    EXPECT_EQ(panel->GetComponent<Animator>()->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
}

// What a fade motion does with the scene fade controller of the assets: clear "IsComplete",
// fire a trigger, wait for the end event to set "IsComplete" again.
class FadeHandshake final : public Component, public AnimationEventReceiver {
public:
    // Takes the end event alone and passes completion on to the animator of the same node, whose
    // settling transitions wait for it.
    bool OnAnimationEvent(std::string_view name) override {
        if (name != "OnAnimationEnd") return false;
        GetNode()->GetComponent<Animator>()->SetBool("IsComplete", true);
        return true;
    }
};
BJ_REGISTER_COMPONENT(FadeHandshake);

TEST_F(AnimatorTest, SceneFadeControllerOfTheAssetsShowsAndHidesOnItsTriggers) {
    // Replaces the temporary folder with the real assets, so this test depends on the shipped
    // controller and clips, not on the files from SetUp.
    AssetsFolder::Set(BJ_ASSETS_DIR);
    Node* root = SceneManager::CreateScene("Popup").AddRoot(std::make_unique<Node>("Popup"));
    auto* group = root->AddComponent<CanvasGroup>();
    root->AddComponent<FadeHandshake>();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Animations/SceneFade/SceneFade"));
    Run(1, 0.05f);
    EXPECT_FLOAT_EQ(group->alpha, 0);  // hidden until shown: no frame at the authored alpha

    const struct {
        const char* trigger;
        // 0.1 s is 0.4 of the 0.25 s fade. Showing eases out, 1 - 0.6 * 0.6 = 0.64; hiding eases
        // in from 1, 1 - 0.4 * 0.4 = 0.84.
        float alphaAfterTenthOfASecond;  // eased
        const char* settled;
        float settledAlpha;
    } fades[] = {{"IsShow", 1 - 0.6f * 0.6f, "Shown", 1}, {"IsHide", 1 - 0.4f * 0.4f, "Hidden", 0}};
    // The order counts: hiding starts from the shown state that the first pass leaves behind.
    for (const auto& fade : fades) {
        SCOPED_TRACE(fade.trigger);
        // The previous fade's end event left this true. It has to be cleared before the trigger,
        // or the check at 0.2 s below would find it already set.
        animator->SetBool("IsComplete", false);
        animator->SetTrigger(fade.trigger);
        Run(1, 0.1f);
        EXPECT_NEAR(group->alpha, fade.alphaAfterTenthOfASecond, 1e-4f);
        Run(1, 0.1f);
        EXPECT_FALSE(animator->GetBool("IsComplete"));
        Run(1, 0.1f);  // past 0.25 s: the end event
        EXPECT_TRUE(animator->GetBool("IsComplete"));
        EXPECT_FLOAT_EQ(group->alpha, fade.settledAlpha);
        // One more frame for the transition that the end event allowed.
        Run(1, 0.05f);
        EXPECT_EQ(animator->CurrentStateName(), fade.settled);
        EXPECT_FLOAT_EQ(group->alpha, fade.settledAlpha);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Drops its animator's controller from the hook named by `DropIn()`.
std::string& DropIn() {
    static std::string hook;
    return hook;
}
// Sits on both states of the drop controller, so any of the hooks can be the one that pulls the
// controller away.
class ControllerDropper final : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator) override { Drop(animator, "enter"); }
    void OnStateUpdate(Animator& animator, float) override { Drop(animator, "update"); }
    void OnStateExit(Animator& animator) override { Drop(animator, "exit"); }

private:
    static void Drop(Animator& animator, const char* hook) {
        // Written before dropping, because SetController(nullptr) runs the exit hook from inside
        // this call and leaves no current state name to record.
        Trace().push_back(std::string(hook) + " " + animator.CurrentStateName());
        // Compares the text, not the pointers. Dropping from the exit hook must not call that hook
        // again, which the expected trace for "exit" checks.
        if (DropIn() == hook) animator.SetController(nullptr);
    }
};
BJ_REGISTER_STATE_BEHAVIOUR(ControllerDropper);

// Takes every event, so no warning is logged, and drops the controller from inside the delivery
// when asked to.
class DroppingReceiver final : public Component, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view name) override {
        Trace().push_back("event " + std::string(name));
        if (DropIn() == "event") GetNode()->GetComponent<Animator>()->SetController(nullptr);
        return true;
    }
};
BJ_REGISTER_COMPONENT(DroppingReceiver);

// A hook or receiver that replaces the controller ends the walk that called it: nothing of the
// old controller plays on (the second event is not delivered, no state is entered after).
TEST_F(AnimatorTest, HookThatDropsTheControllerEndsWhatWasPlaying) {
    Write("Animations/Drop.json", R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "states": [{"name": "A", "behaviours": ["ControllerDropper"]},
                   {"name": "B", "clip": "Animations/DropClip", "behaviours": ["ControllerDropper"]}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]})");
    // Both events are at time 0 and so are due in the frame that enters "B"; dropping on the first
    // must keep the second from arriving.
    Write("Animations/DropClip.json",
          R"({"events": [{"time": 0, "name": "First"}, {"time": 0, "name": "Second"}]})");
    const struct {
        const char* hook;
        // In the "event" case there is no "update B": events are delivered before the update hook,
        // and the drop ends that frame's walk.
        std::vector<std::string> trace;
    } cases[] = {
        // Dropping the controller exits the playing state, once.
        {"enter", {"enter A", "exit A"}},
        {"exit", {"enter A", "update A", "exit A"}},
        {"event", {"enter A", "update A", "exit A", "enter B", "event First", "exit B"}},
        {"update", {"enter A", "update A", "exit A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        // SetUp cleared the trace only once, before the first case.
        Trace().clear();
        DropIn() = c.hook;
        Node* node = SceneManager::CreateScene("Drop").AddRoot(std::make_unique<Node>("Dropper"));
        node->AddComponent<DroppingReceiver>();
        auto* animator = node->AddComponent<Animator>();
        animator->SetController(AnimatorController::Load("Animations/Drop"));
        Run(1, 0.1f);
        // The "enter" and "update" cases have lost their controller in the first frame; the other
        // two need the trigger to get as far as their hook.
        if (animator->Controller()) animator->SetTrigger("Go");
        // The first frame takes the transition, the second shows that nothing plays on afterwards.
        Run(2, 0.1f);
        EXPECT_EQ(animator->Controller(), nullptr);
        EXPECT_EQ(animator->CurrentStateName(), "");
        EXPECT_EQ(Trace(), c.trace);
    }
}

TEST_F(AnimatorTest, FilesThatCannotBeUsedAreRefusedWithTheReason) {
    // Each case has a single fault, so the reason found is the one meant. The transition to the
    // missing "B" has an "exitTime", for example, because without one it would also lack a
    // condition.
    const struct {
        const char* controller;
        const char* clip;  // Animations/Clip
        // A part of the message, not all of it, so the wording around it may change.
        const char* reason;
    } cases[] = {
        {R"({"states": []})", "", "needs at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "", "state name \"A\" is taken"},
        {R"({"states": [{"name": "Any"}]})", "", "state name \"Any\" is taken"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "",
         "no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "P"}]}]})",
         "", "no parameter \"P\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "",
         "needs conditions or an \"exitTime\""},
        {R"({"parameters": [{"name": "T", "type": "Trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "T", "equals": false}]}]})",
         "", "only a Bool condition has \"equals\""},
        {R"({"parameters": [{"name": "F", "type": "Float"}], "states": [{"name": "A"}]})", "",
         "unknown type \"Float\""},
        {R"({"states": [{"name": "A", "behaviours": ["NoSuchBehaviour"]}]})", "", "unknown behaviour type"},
        {R"({"states": [{"name": "A", "clip": "Animations/Gone"}]})", "",
         "Animation clip \"Animations/Gone\": no such file"},
        {R"({"states": [{"name": "A", "clip": "Animations/Clip"}]})",
         R"({"tracks": [{"property": "Alpha", "keys": [{"time": 0, "value": 0, "ease": "Wobble"}]}]})",
         "unknown ease"},
        {R"({"states": [{"name": "A", "clip": "Animations/Clip"}]})",
         R"({"tracks": [{"property": "Alpha", "keys": [{"time": 0.5, "value": 0}, {"time": 0.5, "value": 1}]}]})",
         "key times must rise"},
        {R"({"states": [{"name": "A", "clip": "Animations/Clip"}]})",
         R"({"tracks": [{"property": "Colour", "keys": [{"time": 0, "value": 0}]}]})", "unknown property"},
        {R"({"states": [{"name": "A", "clip": "Animations/Clip"}]})",
         R"({"tracks": [{"property": "Position", "keys": [{"time": 0, "value": 3}]}]})",
         "must be [x, y] or [x, y, z]"},
        {R"({"states": [{"name": "A", "clip": "Animations/Clip"}]})",
         R"({"length": 0.1, "events": [{"time": 0.2, "name": "Late"}]})", "past its \"length\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        Write("Animations/Broken.json", c.controller);
        // Empty for the cases whose controller does not refer to this clip. "Animations/Gone" is
        // never written, which is what its case needs.
        Write("Animations/Clip.json", c.clip);
        try {
            AnimatorController::Load("Animations/Broken");
            // Does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AnimationLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // In a layout the broken controller is the layout's load error, naming the node.
    Write("Animations/Panel.json", R"({"states": []})");
    try {
        // SetUp's good panel controller has just been overwritten with one that has no states, so
        // loading the layout has to fail.
        SceneLoader::LoadFromText(_PANEL_LAYOUT, "Gallery");
        ADD_FAILURE() << "loaded";
    } catch (const SceneLoadError& e) {
        // The message holds the node's path and then the controller's own error, so both the place
        // and the cause can be read from it.
        EXPECT_NE(std::string(e.what()).find(
                      "Animator on 'Canvas/Panel': Animator controller \"Animations/Panel\""),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
