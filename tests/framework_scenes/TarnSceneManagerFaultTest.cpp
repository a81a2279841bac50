/*
 * Puts the scene manager through unknown names, layouts that can't register, failed returns,
 * shield timing and unusual start-ups, then checks what is left: history, loaded scenes, lock,
 * preloads and log. Jobs finish over later frames, so a test calls Idle before it reads their
 * result; a check without Idle in between is about what the call does at once. Tests that need a
 * second fresh run call TearDown and SetUp themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "engine/backend/Application.h"
#include "engine/display/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace ScenesTest {
namespace {

using Engine::LogLevel;
using Strings = std::vector<std::string>;

class TarnSceneManagerFaultTest : public ManagerFixture {};

TEST_F(TarnSceneManagerFaultTest, ANameNotInTheListIsRefusedBeforeTheLock) {
    Manager& scenes = Start();
    scenes.PushScene("Nowhere");
    // No frame has run since the call, so the refusal happened inside it.
    EXPECT_FALSE(scenes.IsBusy());
    EXPECT_FALSE(scenes.AddScene("Nowhere"));
    scenes.AddQueueScene("Nowhere");
    EXPECT_FALSE(scenes.IsBusy());
    // One line for each of the three calls: push, add and queue.
    EXPECT_EQ(Lines(LogLevel::Error), Strings(3, "Scene \"Nowhere\" is not in the scene list"));
    // Frames run before the last checks, so a scene that arrived late would show up in them.
    Idle();
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    EXPECT_EQ(scenes.SceneHistory(), Strings{"Home"});
}

// Six runs: each of the three scenes is pushed once and added once.
TEST_F(TarnSceneManagerFaultTest, AJobWhoseSceneNeverRegistersFailsAtOnceAndFreesEverything) {
    struct Case {
        std::string scene;
        std::string error;
    };
    // The last text is only a beginning, as the parser's own message follows it; hence starts_with
    // below.
    const std::vector<Case> cases{
        {"NoRoot", "Scene \"NoRoot\" has no scene root"},
        {"NoController", "Scene \"NoController\" has no scene root"},
        {"Broken", "Scene 'Broken', node '(top)': '"},
    };
    for (const Case& c : cases) {
        for (bool push : {true, false}) {
            SCOPED_TRACE(c.scene + (push ? " pushed" : " added"));
            // The framework has already called SetUp once and will call TearDown at the end, so
            // this order keeps the calls paired while each run starts clean.
            TearDown();
            SetUp();
            Manager& scenes = Start();
            // The push runs start from a history of Home and Pages, the add runs from Home alone,
            // so `lowest` is "Pages" or "Home".
            if (push) {
                scenes.PushScene("Pages");
                Idle();
            }
            const Strings history = scenes.SceneHistory();
            const std::string lowest = history.back();
            // Drops the start-up lines, so the count of one error below belongs to this job alone.
            ClearLog();
            if (push) {
                scenes.PushScene(c.scene);
            } else {
                scenes.AddScene(c.scene);
            }
            Idle();
            ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
            EXPECT_TRUE(Lines(LogLevel::Error)[0].starts_with(c.error)) << Lines(LogLevel::Error)[0];
            EXPECT_FALSE(scenes.IsBusy());
            EXPECT_FALSE(scenes.IsShieldShown());
            EXPECT_EQ(scenes.SceneHistory(), history);
            EXPECT_EQ(Engine::SceneManager::GetSceneByName(c.scene), nullptr);
            // A broken layout is refused before anything changes; the others replaced the
            // pushed scene on the way.
            const bool kept = !push || c.scene == "Broken";
            // Pushing NoRoot over Pages leaves no scene loaded, yet the history still reads Home,
            // Pages. Pushing Broken leaves Pages, and each add leaves Home.
            EXPECT_EQ(LoadOrder(), kept ? Strings{lowest} : Strings{});
            // The lock is free: later jobs run.
            scenes.AddScene("Other");
            Idle();
            EXPECT_EQ(LoadOrder().back(), "Other");
        }
    }
}

// Popup shows first and the other three wait. Popping it has to carry the queue past both entries
// that can't show and on to Other within a single Idle.
TEST_F(TarnSceneManagerFaultTest, AQueuedSceneThatNeverComesLetsTheNextOneShow) {
    Manager& scenes = Start();
    scenes.AddQueueScene("Popup");
    scenes.AddQueueScene("NoRoot");
    scenes.AddQueueScene("Home");  // the pushed scene's name: refused when its turn comes
    scenes.AddQueueScene("Other");
    Idle();
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Other"}));
    scenes.PopStackScene();
    Idle();
    // Now the failing scene is the only one queued, so no later entry can move the queue on for
    // it.
    scenes.AddQueueScene("NoRoot");
    Idle();
    // Nothing is left waiting: the next queued scene shows at once.
    scenes.AddQueueScene("Popup");
    Idle();
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Popup"}));
}

TEST_F(TarnSceneManagerFaultTest, AFailedBackPutsBackTheNamesItTookOff) {
    Manager& scenes = Start();
    scenes.PushScene("Pages");
    Idle();
    // Home is spoiled only after it has loaded once, so the push works and just the way back
    // fails.
    WriteFile("Scenes/Home.json", "{ broken now");
    scenes.PopScene();
    Idle();
    EXPECT_EQ(scenes.SceneHistory(), (Strings{"Home", "Pages"}));
    EXPECT_EQ(LoadOrder(), Strings{"Pages"});
    EXPECT_FALSE(scenes.IsBusy());
}

TEST_F(TarnSceneManagerFaultTest, OnlyPathsNoRemainingSceneListsAreUnloaded) {
    Manager& scenes = Start();
    EXPECT_EQ(Preloaded(), (Strings{"Pics/Shared", "Pics/Home"}));
    scenes.AddScene("Popup");
    Idle();
    // Pics/Home is listed by both loaded scenes but appears once.
    EXPECT_EQ(Preloaded(), (Strings{"Pics/Shared", "Pics/Home", "Pics/Popup"}));
    // The popup goes; the home stays and lists Pics/Home too.
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(Preloaded(), (Strings{"Pics/Shared", "Pics/Home"}));
    // The old and the new pushed scene both list Pics/Shared.
    scenes.PushScene("Pages");
    Idle();
    // Pics/Home goes with its scene, while Pics/Shared stays and keeps its place at the front.
    EXPECT_EQ(Preloaded(), (Strings{"Pics/Shared", "Pics/Pages"}));
}

TEST_F(TarnSceneManagerFaultTest, ARegistrationWhileNoJobWaitsIsLoggedAndIgnored) {
    Manager& scenes = Start();
    Controller* home = scenes.LowestScene();
    ClearLog();
    // Home registered during start-up, so this second registration comes with no job waiting for
    // it.
    scenes.RegisterLoadedScene(home->GetNode());
    EXPECT_EQ(Lines(LogLevel::Warning),
              Strings{"Scene root \"Home\" registered while no scene was loading; it is ignored"});
    scenes.AddScene("Popup");
    Idle();
    // Home still appears once, and the add after the stray call gets its own scene.
    EXPECT_EQ(LoadOrder(), (Strings{"Home", "Popup"}));
}

TEST_F(TarnSceneManagerFaultTest, ANewShowCancelsAPendingTimeOut) {
    Manager& scenes = Start();
    scenes.ShowShield(0.5f);
    EXPECT_TRUE(scenes.IsShieldShown());
    // 15 frames are 0.25 s, half of the time-out, so it is still pending at the next show.
    Run(15);
    scenes.ShowShield(-1);
    // One second passes the moment the first time-out would have ended. The shield stays up
    // because the show with -1 replaced it.
    Run(60);
    EXPECT_TRUE(scenes.IsShieldShown());
    scenes.ShowShield(0.5f);
    // 40 frames are about 0.67 s, past the 0.5 s asked for.
    Run(40);
    EXPECT_FALSE(scenes.IsShieldShown());
    // Under the manager's kept node, so it outlives every scene.
    EXPECT_EQ(Engine::SceneManager::FindNode("GameEntry/TarnSceneShield") != nullptr, true);
}

TEST_F(TarnSceneManagerFaultTest, TheShieldTakesEveryTapOnTheCanvasWhileShown) {
    Manager& scenes = Start();
    Engine::Screen::SetSize(768, 1366);
    // The application's own order: the kept scene, where the shield lives, drawn and hit last.
    Engine::EventSystem events(&Engine::Application::BuildDrawOrder);
    // Two opposite corners, one unit inside the 768 by 1366 canvas, and its centre.
    const std::vector<Engine::Vector2> taps{{1, 1}, {384, 683}, {767, 1365}};
    scenes.ShowShield();
    for (Engine::Vector2 tap : taps) {
        Engine::Node* hit = events.Raycast(tap);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), "TarnSceneShield");
    }
    scenes.HideShield();
    // The fixture's panels are off here, so with the shield hidden no image is left to take a tap.
    for (Engine::Vector2 tap : taps) EXPECT_EQ(events.Raycast(tap), nullptr);
}

TEST_F(TarnSceneManagerFaultTest, TheEntrySceneStartsItsOwnPreloadsWithoutWaitingForThem) {
    WriteFile("GameSetting/TarnSceneSettingData.json", R"({"SceneDatas": [
        {"Name": "GameEntry", "PreloadingAssets": [{"Type": "Texture", "Path": "Pics/Popup"}]},
        {"Name": "Home", "PreloadingAssets": [{"Type": "Texture", "Path": "Pics/Home"}]}]})");
    Start();
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    // Only membership is checked, so the test doesn't depend on which scene's preload is entered
    // first.
    const Strings preloaded = Preloaded();
    EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), "Pics/Popup"), preloaded.end());
    EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), "Pics/Home"), preloaded.end());
}

TEST_F(TarnSceneManagerFaultTest, StartUpWithoutAListOrAFirstSceneSaysSo) {
    // Start isn't used in this half because it dereferences the manager, and none is left here.
    std::filesystem::remove(root / "assets/GameSetting/TarnSceneSettingData.json");
    WriteEntry("Home");
    Engine::SceneManager::LoadScene("GameEntry");
    Run(3);
    EXPECT_EQ(Lines(LogLevel::Error),
              Strings{"Scene data need to be initialize !! Did you miss the scene setup ?"});
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Manager>(), nullptr);

    // The new SetUp writes the list again, so the second half lacks only the first scene.
    TearDown();
    SetUp();
    Start("");
    EXPECT_EQ(Lines(LogLevel::Error), Strings{"You need enter first scene to run"});
    // Unlike the missing list, a missing first scene leaves the manager in place with an empty
    // history.
    EXPECT_TRUE(manager->SceneHistory().empty());
}

TEST_F(TarnSceneManagerFaultTest, AManagerARootFoundBeforeItsOwnCreationStepKeepsItself) {
    // The scene is its own first scene, its root created before the manager's node.
    WriteFile("Scenes/Solo.json", R"({"name": "Solo", "roots": [
        {"name": "Solo", "components": [{"type": "RecordingController"}, {"type": "TarnSceneRoot"}]},
        {"name": "Manager", "components": [{"type": "TarnSceneManager", "fields": {"_firstScene": ""}}]}]})");
    Engine::SceneManager::LoadScene("Solo");
    // `manager` isn't set in this test, so Idle counts each frame as quiet and runs exactly three.
    Idle();
    const auto managers = Engine::SceneManager::FindObjectsOfType<Manager>();
    // Counted before Instance() is called, since that call can create a manager itself.
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], Manager::Instance());
    // The root registered itself as the first scene, so the empty _firstScene leads to no error.
    EXPECT_EQ(managers[0]->SceneHistory(), Strings{"Solo"});
    // A single line shows that the scene was reported as loaded only once.
    EXPECT_EQ(Journal(), Strings{"Solo: OnSceneLoaded"});
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());
}

TEST_F(TarnSceneManagerFaultTest, AFirstSceneStartedBesideTheEntryLeavesTheEntryLoaded) {
    // Start would write the entry again with this flag off, so the test loads the entry and sets
    // `manager` by hand.
    WriteEntry("Home", 20, true);
    Engine::SceneManager::LoadScene("GameEntry");
    manager = Engine::SceneManager::FindObjectOfType<Manager>();
    Idle();
    EXPECT_NE(Engine::SceneManager::GetSceneByName("GameEntry"), nullptr);
    EXPECT_EQ(LoadOrder(), Strings{"Home"});
    EXPECT_EQ(manager->SceneHistory(), Strings{"Home"});
}

}  // namespace
}  // namespace ScenesTest
