/*
 * Runs the scene manager through pushes, adds, removals and queued scenes and checks what each
 * leaves behind: the history of pushed scenes, load and draw order, camera depths, controller
 * callbacks and log lines. A test calls Start() for a manager with its first scene, asks for a
 * job, then calls Idle() before it looks, because a job may still hold the manager's lock when the
 * asking call returns. The journal and the log grow from step to step, so tests clear them
 * wherever they compare the whole content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "engine/scene/Node.h"

namespace ScenesTest {
namespace {

using Engine::CameraClearFlags;
using Engine::LogLevel;
using Strings = std::vector<std::string>;

// Compared as a whole line, so the wording, spelling and spacing have to match what the manager
// logs, character for character.
const std::string NoHistory =
    "There is no more stack trace to return (your might be trying to pop the main scene/lowest scene , which "
    "is "
    "impossible) !!!";
const std::string SameScene = "You're trying to load a same scene , please use ReloadScene instead";

class TarnSceneManagerStackTest : public ManagerFixture {};

TEST_F(TarnSceneManagerStackTest, TheFirstSceneComesWithItsCamerasSetAndNoManagerCallback) {
    Strings raised;
    Manager& scenes = Start();
    EXPECT_EQ(scenes.SceneHistory(), Strings{"Home"});
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    // The journal is compared whole: the first scene is told that it loaded, and no added or
    // active callback goes with it.
    EXPECT_EQ(Journal(), Strings{"Home: OnSceneLoaded"});
    // Sorted by their authored depth; the first keeps its solid colour and alone listens.
    Engine::Camera* main = Camera("Home", "Camera1");
    Engine::Camera* overlay = Camera("Home", "Camera2");
    ASSERT_TRUE(main && overlay);
    EXPECT_EQ(main->depth, 1);
    EXPECT_EQ(overlay->depth, 2);
    EXPECT_EQ(main->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(overlay->clearFlags, CameraClearFlags::Depth);
    EXPECT_TRUE(Listening("Home", "Camera1"));
    EXPECT_FALSE(Listening("Home", "Camera2"));
    EXPECT_FALSE(scenes.IsBusy());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(TarnSceneManagerStackTest, PushesMakeAHistoryThatGoingBackWalks) {
    Manager& scenes = Start();
    Strings raised;
    // Subscribed after Start(), so Home's own load is not among the raised events. A null
    // controller is recorded as "none", which would show up as a mismatch below instead of a
    // crash.
    scenes.OnSceneRemoved.Subscribe(
        [&](Controller* c) { raised.push_back("removed " + (c ? c->GetNode()->Name() : "none")); });
    scenes.OnSceneLoaded.Subscribe(
        [&](Controller* c) { raised.push_back("loaded " + c->GetNode()->Name()); });
    scenes.PushScene("Pages", std::string("to pages"));
    Idle();
    scenes.PushScene("Third");
    Idle();
    EXPECT_EQ(scenes.SceneHistory(), (Strings{"Home", "Pages", "Third"}));
    // Each push raises the removal of the old scene before the load of the new one, so handlers
    // can rely on that order.
    EXPECT_EQ(raised, (Strings{"removed Home", "loaded Pages", "removed Pages", "loaded Third"}));
    struct Step {
        Strings history;
        std::string current;
    };
    // Starting from Home, Pages, Third, the first step back drops Third and leaves Pages current;
    // the second drops Pages and leaves Home.
    const std::vector<Step> backs{{{"Home", "Pages"}, "Pages"}, {{"Home"}, "Home"}};
    for (const Step& step : backs) {
        Journal().clear();
        scenes.PopScene(std::string("back"));
        Idle();
        EXPECT_EQ(scenes.SceneHistory(), step.history);
        EXPECT_EQ(LoadOrder(), Strings{step.current});
        EXPECT_EQ(scenes.CurrentSceneName(), step.current);
        // The argument of PopScene reaches the scene that is returned to, through the same
        // OnSceneLoaded callback that a push uses.
        EXPECT_EQ(Journal().back(), step.current + ": OnSceneLoaded back");
    }
    ClearLog();
    // One name is left, so there is nowhere to go back to. The refusal comes within the call: the
    // error is there and the lock is free before any frame has run.
    scenes.PopScene();
    EXPECT_EQ(Lines(LogLevel::Error), Strings{NoHistory});
    EXPECT_FALSE(scenes.IsBusy());
    Idle();
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
}

TEST_F(TarnSceneManagerStackTest, APushReplacesEveryLoadedSceneAndTellsThoseOfTheList) {
    Manager& scenes = Start();
    scenes.AddScene("Popup");
    Idle();
    Journal().clear();
    scenes.PushScene("Pages", std::string("p"));
    Idle();
    EXPECT_EQ(LoadOrder(), Strings{"Pages"});
    // Both old scenes are told in load order, the added one included, and both before the new
    // scene hears that it loaded with its argument.
    EXPECT_EQ(Journal(),
              (Strings{"Home: OnSceneUnLoaded", "Popup: OnSceneUnLoaded", "Pages: OnSceneLoaded p"}));
    EXPECT_EQ(Scene("Popup"), nullptr);
}

TEST_F(TarnSceneManagerStackTest, TheHistoryKeepsTheNewestNamesUpToItsCount) {
    struct Case {
        int maxStackCount;
        int pushes;
        std::size_t kept;
        std::string warning;
    };
    // Home counts as a name too: 19 pushes make 20 names, which just fit, while 20 pushes make 21
    // and drop Home. With a limit of 3, five pushes leave Pages, Third, Pages. A limit of 0 is
    // raised to 1 with a warning, so two pushes leave Third alone.
    const std::vector<Case> cases{
        {20, 19, 20, ""},
        {20, 20, 20, ""},
        {3, 5, 3, ""},
        {0, 2, 1, "Scene manager: _maxStackCount 0 keeps no history; 1 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxStackCount);
        // The test framework sets the fixture up once per test, so each case rebuilds it by hand
        // to get a new manager and an empty log. The last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        Manager& scenes = Start("Home", c.maxStackCount);
        Strings pushed{"Home"};
        for (int i = 0; i < c.pushes; ++i) {
            // The names alternate because pushing the current scene's name is refused and would
            // add nothing to the history.
            pushed.push_back(i % 2 == 0 ? "Pages" : "Third");
            scenes.PushScene(pushed.back());
            Idle();
        }
        // Takes the tail of the pushed names as the expected history. The minimum keeps the
        // iterator from stepping before the start if a case has fewer names than it may keep.
        const Strings newest(pushed.end() - static_cast<std::ptrdiff_t>(std::min(pushed.size(), c.kept)),
                             pushed.end());
        EXPECT_EQ(scenes.SceneHistory(), newest);
        EXPECT_EQ(Lines(LogLevel::Warning), c.warning.empty() ? Strings{} : Strings{c.warning});
    }
}

TEST_F(TarnSceneManagerStackTest, SameNameAsTheCurrentPushedSceneIsWarnedAndChangesNothing) {
    Manager& scenes = Start();
    // Home is the current pushed scene, so both calls are turned down with the same warning and
    // neither starts a job.
    scenes.PushScene("Home");
    EXPECT_FALSE(scenes.AddScene("Home"));
    EXPECT_EQ(Lines(LogLevel::Warning), (Strings{SameScene, SameScene}));
    EXPECT_FALSE(scenes.IsBusy());
    // Only the pushed scene's name counts: an added scene may come twice.
    EXPECT_TRUE(scenes.AddScene("Popup"));
    Idle();
    EXPECT_TRUE(scenes.AddScene("Popup"));
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Popup", "Popup"}));
    // Still the two warnings from above: adding Popup a second time brought none.
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 2u);
}

TEST_F(TarnSceneManagerStackTest, AnAddedSceneGoesUnderTheStackNodeWithTheNextDepthsAndComesBackOff) {
    Manager& scenes = Start();
    Strings raised;
    scenes.OnSceneAdded.Subscribe([&](Controller* c) { raised.push_back("added " + c->GetNode()->Name()); });
    scenes.OnSceneRemoved.Subscribe(
        [&](Controller* c) { raised.push_back("removed " + c->GetNode()->Name()); });
    Journal().clear();
    scenes.AddScene("Popup", std::string("hello"));
    Idle();
    // Home hears of the newcomer and is deactivated before Popup hears that it loaded, so the
    // scene below has already stepped back by then.
    EXPECT_EQ(Journal(), (Strings{"Home: OnSceneAdded Popup", "Home: OnSceneBeingDeactive",
                                  "Popup: OnSceneLoaded hello"}));
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Popup"}));
    EXPECT_EQ(DrawOrder(), (Strings{"Home", "Popup"}));
    // Adding a scene leaves the history alone; only the load and draw orders grow.
    EXPECT_EQ(scenes.SceneHistory(), Strings{"Home"});
    EXPECT_EQ(scenes.TopMostScene(), Scene("Popup"));
    EXPECT_EQ(scenes.LowestSceneDraw(), Scene("Home"));
    EXPECT_EQ(Scene("Popup")->GetNode()->Parent(), Scene("Home")->GetNode()->Find("SceneStacks"));
    Engine::Camera* front = Camera("Popup", "Camera1");  // authored depth 1
    Engine::Camera* main = Camera("Popup", "Camera2");   // authored depth 0, solid, listening
    // The second draw position counts its depths from 11, above Home's 1 and 2. Within the scene
    // the authored depth decides the order: Camera2 with 0 comes first and gets 11, Camera1 with 1
    // gets 12.
    EXPECT_EQ(main->depth, 11);
    EXPECT_EQ(front->depth, 12);
    // Camera2 was authored with a solid clear and a listener and loses both here. A solid clear
    // would paint over Home, and Home's first camera is to stay the listener.
    for (const char* camera : {"Camera1", "Camera2"}) {
        EXPECT_EQ(Camera("Popup", camera)->clearFlags, CameraClearFlags::Depth);
        EXPECT_FALSE(Listening("Popup", camera));
    }
    EXPECT_TRUE(Listening("Home", "Camera1"));

    Journal().clear();
    scenes.PopStackScene(std::string("bye"));
    Idle();
    // The removal runs the other way round: Popup unloads first, then Home is told of it and
    // becomes active again. Both of Home's callbacks get the argument given to PopStackScene.
    EXPECT_EQ(Journal(), (Strings{"Popup: OnSceneUnLoaded", "Home: OnSceneRemoved bye",
                                  "Home: OnSceneBeingActive bye"}));
    EXPECT_EQ(raised, (Strings{"added Popup", "removed Popup"}));
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    EXPECT_TRUE(Scene("Home")->GetNode()->Find("SceneStacks")->Children().empty());
    // The popup preloads a picture the home has loaded already.
    EXPECT_EQ(Lines(LogLevel::Error), Strings{"Assets already exits in resources map"});
}

TEST_F(TarnSceneManagerStackTest, ADrawPositionPutsTheSceneBetweenAndMovesTheOnesAboveUp) {
    Manager& scenes = Start();
    scenes.AddScene("Popup");
    Idle();
    // The third argument is the draw position. Home is at 0 and Popup at 1, so asking for 1 slips
    // Other in between and moves Popup to 2, while the load order still ends with Other.
    scenes.AddScene("Other", {}, 1);
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Popup", "Other"}));
    EXPECT_EQ(DrawOrder(), (Strings{"Home", "Other", "Popup"}));
    EXPECT_EQ(Camera("Other", "Camera1")->depth, 11);
    // Popup's cameras move from 11 and 12 to 21 and 22: each draw position has its own range, ten
    // above the one below, and the order within the scene is kept.
    EXPECT_EQ(Camera("Popup", "Camera2")->depth, 21);
    EXPECT_EQ(Camera("Popup", "Camera1")->depth, 22);
    EXPECT_EQ(Camera("Home", "Camera1")->depth, 1);
    // Tree order follows draw order, so what is drawn later is also hit first.
    Engine::Node* stacks = Scene("Home")->GetNode()->Find("SceneStacks");
    // Home owns the SceneStacks node and is not among its children, so child 0 is draw position 1.
    ASSERT_EQ(stacks->Children().size(), 2u);
    EXPECT_EQ(stacks->Children()[0]->Name(), "Other");
    EXPECT_EQ(stacks->Children()[1]->Name(), "Popup");
    // Removing by draw position takes the one drawn there.
    scenes.PopSceneAtDrawIndex(2);
    Idle();
    EXPECT_EQ(DrawOrder(), (Strings{"Home", "Other"}));
}

TEST_F(TarnSceneManagerStackTest, DrawPositionsOutOfRangeAreOnTopWithAWarning) {
    Manager& scenes = Start();
    struct Case {
        std::string scene;
        std::int32_t order;
    };
    // Both sides of the range are tried. -2 is below it; 3 is above it, since with Home and Popup
    // loaded the next free position is 2.
    for (const Case& c : std::vector<Case>{{"Popup", -2}, {"Other", 3}}) {
        ClearLog();
        scenes.AddScene(c.scene, {}, c.order);
        Idle();
        EXPECT_EQ(DrawOrder().back(), c.scene);
        EXPECT_EQ(Lines(LogLevel::Warning),
                  Strings{"Draw position " + std::to_string(c.order) + " of scene \"" + c.scene +
                          "\" is out of range; it is drawn on top"});
    }
    // Other asked for 3 but counts as position 2, so its depths start at 21 and no gap is left in
    // the numbering.
    EXPECT_EQ(Camera("Other", "Camera1")->depth, 21);
}

TEST_F(TarnSceneManagerStackTest, RemovingByPositionGoesBackAtZeroAndLogsAnEmptyPosition) {
    Manager& scenes = Start();
    scenes.PushScene("Pages");
    Idle();
    scenes.AddScene("Popup");
    scenes.AddScene("Other");
    Idle();
    ClearLog();
    // Three scenes are loaded, at positions 0 to 2, so 5 is empty. The error must also give the
    // lock back, or the removal further down would never run.
    scenes.PopSceneAtIndex(5);
    Idle();
    EXPECT_EQ(Lines(LogLevel::Error), Strings{"Cant pop scene at index : 5"});
    EXPECT_FALSE(scenes.IsBusy());
    EXPECT_EQ(LoadOrder(), (Strings{"Pages", "Popup", "Other"}));
    // Later jobs still run; position 0 is the pushed scene, so it goes back.
    scenes.PopSceneAtIndex(0);
    Idle();
    // Going back unloads the scenes added over Pages as well, not just Pages itself.
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    EXPECT_EQ(scenes.SceneHistory(), Strings{"Home"});
    scenes.PopSceneAtIndex(-1);
    Idle();
    // Looks at the last error alone, because the one for position 5 is still in the log.
    EXPECT_EQ(Lines(LogLevel::Error).back(), "Cant pop scene at index : -1");
}

TEST_F(TarnSceneManagerStackTest, PoppingTheStackWithOnlyThePushedSceneGoesBack) {
    Manager& scenes = Start();
    // No scene was added over Home, so the call turns into a step back in the history and fails in
    // the same way as PopScene does there.
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(Lines(LogLevel::Error), Strings{NoHistory});
    scenes.PushScene("Pages");
    Idle();
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
}

TEST_F(TarnSceneManagerStackTest, QueuedScenesShowOneAtATime) {
    Manager& scenes = Start();
    // The first queued scene shows straight away; the second waits until Popup is removed.
    scenes.AddQueueScene("Popup", std::string("first"));
    scenes.AddQueueScene("Other", std::string("second"));
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Popup"}));
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Other"}));
    // The argument given when the scene was queued is kept through the wait.
    EXPECT_EQ(Journal().back(), "Other: OnSceneLoaded second");
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    // The queue has emptied: the next queued scene shows at once.
    scenes.AddQueueScene("Other");
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Other"}));
}

TEST_F(TarnSceneManagerStackTest, JobsTakeTheLockInTheOrderTheyAsked) {
    Manager& scenes = Start();
    scenes.AddScene("Popup");
    // The first job holds the lock from here on, so the three calls below have to wait for it and
    // then run in turn.
    EXPECT_TRUE(scenes.IsBusy());  // taken within the call
    scenes.AddScene("Other");
    scenes.PushScene("Pages");
    scenes.AddScene("Popup", {}, 0);
    Idle();
    // Popup and Other load, the push of Pages then unloads them and Home, and the last job adds a
    // new Popup.
    EXPECT_EQ(LoadOrder(), (Strings{"Pages", "Popup"}));
    // Position 0 is allowed for an added scene: Popup is drawn under the pushed scene, takes the
    // depths from 1, and Pages moves up to 11.
    EXPECT_EQ(DrawOrder(), (Strings{"Popup", "Pages"}));
    EXPECT_EQ(Camera("Popup", "Camera2")->depth, 1);
    EXPECT_EQ(Camera("Pages", "Camera1")->depth, 11);
}

TEST_F(TarnSceneManagerStackTest, AQueuedSceneShownByARemovalWaitsBehindJobsThatAskedBefore) {
    // The fade makes removing Popup last several frames. Without it the push below might not ask
    // while the removal is still running, and the order would not be put to the test.
    WriteScene({.name = "Popup", .motion = FadeController});
    Manager& scenes = Start();
    scenes.AddQueueScene("Popup");
    scenes.AddQueueScene("Other");
    Idle();
    // The removal hides the popup first, so the push asks while it runs; at its end the removal
    // frees the lock and asks for the queued scene in one step.
    scenes.PopStackScene();
    scenes.PushScene("Pages");
    Idle();
    // The push runs first and Other is then added over Pages. In the opposite order the push would
    // have unloaded Other and left Pages alone.
    EXPECT_EQ(LoadOrder(), (Strings{"Pages", "Other"}));
}

}  // namespace
}  // namespace ScenesTest
