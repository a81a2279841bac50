/*
 * Checks how a scene root sets up and switches its cameras and listeners, how a faulty camera list
 * is reported, that one event system survives scene loads, and what the base controller does when
 * called. The camera tests write a layout of their own and start the manager on it; the others use
 * the engine's loader and scene manager directly. Two orders matter throughout: depths follow the
 * authored depth, while the root's later switches follow the order of its list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TarnSceneController.h"
#include "framework/scenes/TarnSceneEventSystem.h"
#include "framework/scenes/TarnSceneRoot.h"

namespace ScenesTest {
namespace {

using Engine::CameraClearFlags;
using Engine::LogLevel;
using TarnFramework::SceneManager::Automation::TarnSceneController;
using TarnFramework::SceneManager::Automation::TarnSceneEventSystem;
using TarnFramework::SceneManager::Automation::TarnSceneRoot;
using Strings = std::vector<std::string>;

class TarnSceneRootTest : public ManagerFixture {
protected:
    // "Trio": three listening cameras, the first listed twice, and a last one that does not listen.
    void WriteTrio() const {
        // Written as "Other", so a test has to call this before Start("Other"). By authored depth
        // the order is B 2, C 3, A 4, D 5, which differs from the list order A, B, C, D on
        // purpose. C alone is authored with the Depth clear mode.
        WriteFile("Scenes/Other.json", R"({"name": "Other", "root": {"name": "Other",
            "components": [{"type": "RecordingController"},
                           {"type": "TarnSceneRoot", "refs": {"_cameras": ["Other/A", "Other/B", "Other/A", "Other/C", "Other/D"]}}],
            "children": [
              {"name": "A", "components": [{"type": "Camera", "fields": {"depth": 4}}, {"type": "AudioListener"}]},
              {"name": "B", "components": [{"type": "Camera", "fields": {"depth": 2}}, {"type": "AudioListener"}]},
              {"name": "C", "components": [{"type": "Camera", "fields": {"depth": 3, "clearFlags": "Depth"}},
                                           {"type": "AudioListener"}]},
              {"name": "D", "components": [{"type": "Camera", "fields": {"depth": 5}}]}]}})");
    }
};

TEST_F(TarnSceneRootTest, ACameraListedTwiceIsRecordedOnceWithItsAuthoredClearMode) {
    WriteTrio();
    Manager& scenes = Start("Other");
    EXPECT_EQ(Lines(LogLevel::Warning),
              Strings{"Scene root \"Other\" lists a camera twice in _cameras; it is recorded once"});
    auto* sceneRoot = scenes.LowestScene()->GetNode()->GetComponent<TarnSceneRoot>();
    // Five entries name four different nodes, and the second "Other/A" adds nothing.
    ASSERT_EQ(sceneRoot->Cameras().size(), 4u);
    // Lowest in draw order: each camera gets its authored clear mode back, by authored depth.
    struct Expected {
        std::string camera;
        float depth;
        CameraClearFlags mode;
        bool listening;
    };
    // The authored depths 2, 3, 4, 5 become 1, 2, 3, 4 in the same order. B comes first and is the
    // one listener left; A and C have theirs switched off, and D never had one.
    for (const Expected& e : std::vector<Expected>{{"B", 1, CameraClearFlags::SolidColor, true},
                                                   {"C", 2, CameraClearFlags::Depth, false},
                                                   {"A", 3, CameraClearFlags::SolidColor, false},
                                                   {"D", 4, CameraClearFlags::SolidColor, false}}) {
        Engine::Camera* camera = Camera("Other", e.camera);
        EXPECT_EQ(camera->depth, e.depth) << e.camera;
        EXPECT_EQ(camera->clearFlags, e.mode) << e.camera;
        EXPECT_EQ(Listening("Other", e.camera), e.listening) << e.camera;
    }
}

TEST_F(TarnSceneRootTest, ANodeOfCamerasWithoutACameraIsALayoutError) {
    // A listener alone makes no camera.
    const std::string layout = R"({"root": {"name": "Lens",
        "components": [{"type": "TarnSceneRoot", "refs": {"_cameras": ["Lens/Ear"]}}],
        "children": [{"name": "Ear", "components": [{"type": "AudioListener"}]}]}})";
    // Caught by hand rather than with a throw assertion, because the message is checked too;
    // reaching the line after the load counts as a failure.
    try {
        Engine::SceneLoader::LoadFromText(layout, "Lens");
        ADD_FAILURE() << "the layout loaded";
    } catch (const Engine::SceneLoadError& error) {
        // Searches within the message, so the loader may put text around it. The component, the
        // node's path and the field must be named, since they lead the author of a layout to the
        // faulty entry.
        EXPECT_NE(std::string(error.what()).find("TarnSceneRoot: node 'Lens/Ear' of _cameras has no camera"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(TarnSceneRootTest, CameraAndListenerSwitchesReachEveryCameraOrOnlyTheFirst) {
    WriteTrio();
    Manager& scenes = Start("Other");
    auto* sceneRoot = scenes.LowestScene()->GetNode()->GetComponent<TarnSceneRoot>();
    const Strings names{"A", "B", "C", "D"};
    // Reads one state for each camera in the order A, B, C, D, so a failure shows at which place
    // the pattern breaks.
    auto states = [&](const std::function<bool(const std::string&)>& read) {
        std::vector<bool> seen;
        for (const auto& name : names) seen.push_back(read(name));
        return seen;
    };
    auto listening = [&](const std::string& name) { return Listening("Other", name); };
    auto enabled = [&](const std::string& name) { return Camera("Other", name)->Enabled(); };
    sceneRoot->DisableAudioListener();
    EXPECT_EQ(states(listening), (std::vector<bool>{false, false, false, false}));
    sceneRoot->EnableAudioListener();
    // The listener comes back on A, the first in the list. At load it was B, the first by depth,
    // so switching off and on again moves it.
    EXPECT_EQ(states(listening), (std::vector<bool>{true, false, false, false}));
    sceneRoot->DeactiveCameraRender();
    // Rendering is switched on all four cameras, unlike listening, which comes back on one.
    EXPECT_EQ(states(enabled), (std::vector<bool>{false, false, false, false}));
    sceneRoot->ActiveCameraRender();
    EXPECT_EQ(states(enabled), (std::vector<bool>{true, true, true, true}));
}

TEST_F(TarnSceneRootTest, OnlyTheFirstEventSystemStaysAcrossLoads) {
    const std::string layout =
        R"({"root": {"name": "Events", "components": [{"type": "TarnSceneEventSystem"}]}})";
    // Cutting off the layout's opening brace lets the name go in front of "root", so both scenes
    // share one layout and differ in name alone.
    WriteFile("Scenes/First.json", R"({"name": "First", )" + layout.substr(1));
    WriteFile("Scenes/Second.json", R"({"name": "Second", )" + layout.substr(1));
    Engine::SceneManager::LoadScene("First");
    TarnSceneEventSystem* first = TarnSceneEventSystem::Instance();
    ASSERT_NE(first, nullptr);
    // The additive load brings a second event system while the first is still there, which is the
    // clash to be settled.
    Engine::SceneManager::LoadScene("Second", Engine::LoadSceneMode::Additive);
    Run();
    // A plain load replaces the scenes, so an event system that belonged to First like its other
    // nodes would go with it.
    Engine::SceneManager::LoadScene("Third");
    Run();
    // Searches all loaded objects: the second system must be gone, not merely passed over by
    // Instance(), and the first must have outlived its scene.
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<TarnSceneEventSystem>(),
              std::vector<TarnSceneEventSystem*>{first});
    EXPECT_EQ(TarnSceneEventSystem::Instance(), first);
}

TEST_F(TarnSceneRootTest, TheBaseControllerOnlyLogs) {
    // A bare node without a scene manager is enough, as the base callbacks are called directly
    // here.
    Engine::Node* node = Engine::SceneManager::CreateNode("Base");
    auto* controller = node->AddComponent<TarnSceneController>();
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { controller->OnSceneLoaded({}); }, "On Scene Loaded"},
        {[&] { controller->OnSceneUnLoaded(); }, "On Scene UnLoaded"},
        {[&] { controller->OnSceneAdded(controller); }, "On Scene Added"},
        {[&] { controller->OnSceneRemoved({}); }, "On Child Scene Removed"},
        {[&] { controller->OnSceneBeingActive({}); }, "On Scene Being Active"},
        {[&] { controller->OnSceneBeingDeactive(); }, "On Scene Being Deactive"},
    };
    for (const auto& [call, line] : cases) {
        ClearLog();
        call();
        // The log is cleared before each call, so this expects exactly one info line per callback
        // and nothing left over from the one before.
        EXPECT_EQ(Lines(LogLevel::Info), Strings{line});
    }
}

}  // namespace
}  // namespace ScenesTest
