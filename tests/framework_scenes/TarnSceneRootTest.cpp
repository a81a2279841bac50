#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TarnSceneController.h"
#include "framework/scenes/TarnSceneEventSystem.h"
#include "framework/scenes/TarnSceneRoot.h"

namespace ScenesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::SceneManager::Automation::TarnSceneController;
using TarnFramework::SceneManager::Automation::TarnSceneEventSystem;
using TarnFramework::SceneManager::Automation::TarnSceneRoot;
using ClearMode = TarnFramework::SceneManager::Automation::TarnSceneCamera::ClearMode;
using Strings = std::vector<std::string>;

class TarnSceneRootTest : public ManagerFixture {
protected:
    // "Trio": three listening cameras, the first listed twice.
    void WriteTrio() const {
        WriteFile("Scenes/Other.json", R"({"name": "Other", "root": {"name": "Other",
            "components": [{"type": "RecordingController"},
                           {"type": "TarnSceneRoot", "refs": {"_cameras": ["Other/A", "Other/B", "Other/A", "Other/C"]}}],
            "children": [
              {"name": "A", "components": [{"type": "FakeCamera", "fields": {"depth": 4, "solid": true, "listener": true}}]},
              {"name": "B", "components": [{"type": "FakeCamera", "fields": {"depth": 2, "solid": true, "listener": true}}]},
              {"name": "C", "components": [{"type": "FakeCamera", "fields": {"depth": 3, "solid": false, "listener": true}}]}]}})");
    }
};

TEST_F(TarnSceneRootTest, ACameraListedTwiceIsRecordedOnceWithItsAuthoredClearMode) {
    WriteTrio();
    Manager& scenes = Start("Other");
    EXPECT_EQ(Lines(LogLevel::Warning),
              Strings{"Scene root \"Other\" lists a camera twice in _cameras; it is recorded once"});
    auto* sceneRoot = scenes.LowestScene()->GetNode()->GetComponent<TarnSceneRoot>();
    ASSERT_EQ(sceneRoot->Cameras().size(), 3u);
    // Lowest in draw order: each camera gets its authored clear mode back, by authored depth.
    struct Expected {
        std::string camera;
        float depth;
        ClearMode mode;
        bool listening;
    };
    for (const Expected& e : std::vector<Expected>{{"B", 1, ClearMode::SolidColor, true},
                                                   {"C", 2, ClearMode::DepthOnly, false},
                                                   {"A", 3, ClearMode::SolidColor, false}}) {
        FakeCamera* camera = Camera("Other", e.camera);
        EXPECT_EQ(camera->Depth(), e.depth) << e.camera;
        EXPECT_EQ(camera->GetClearMode(), e.mode) << e.camera;
        EXPECT_EQ(camera->AudioListenerEnabled(), e.listening) << e.camera;
    }
}

TEST_F(TarnSceneRootTest, CameraAndListenerSwitchesReachEveryCameraOrOnlyTheFirst) {
    WriteTrio();
    Manager& scenes = Start("Other");
    auto* sceneRoot = scenes.LowestScene()->GetNode()->GetComponent<TarnSceneRoot>();
    const Strings names{"A", "B", "C"};
    auto states = [&](const std::function<bool(FakeCamera*)>& read) {
        std::vector<bool> seen;
        for (const auto& name : names) seen.push_back(read(Camera("Other", name)));
        return seen;
    };
    auto listening = [](FakeCamera* c) { return c->AudioListenerEnabled(); };
    auto enabled = [](FakeCamera* c) { return c->CameraEnabled(); };
    sceneRoot->DisableAudioListener();
    EXPECT_EQ(states(listening), (std::vector<bool>{false, false, false}));
    sceneRoot->EnableAudioListener();
    EXPECT_EQ(states(listening), (std::vector<bool>{true, false, false}));
    sceneRoot->DeactiveCameraRender();
    EXPECT_EQ(states(enabled), (std::vector<bool>{false, false, false}));
    sceneRoot->ActiveCameraRender();
    EXPECT_EQ(states(enabled), (std::vector<bool>{true, true, true}));
}

TEST_F(TarnSceneRootTest, OnlyTheFirstEventSystemStaysAcrossLoads) {
    const std::string layout =
        R"({"root": {"name": "Events", "components": [{"type": "TarnSceneEventSystem"}]}})";
    WriteFile("Scenes/First.json", R"({"name": "First", )" + layout.substr(1));
    WriteFile("Scenes/Second.json", R"({"name": "Second", )" + layout.substr(1));
    Engine::SceneManager::LoadScene("First");
    TarnSceneEventSystem* first = TarnSceneEventSystem::Instance();
    ASSERT_NE(first, nullptr);
    Engine::SceneManager::LoadScene("Second", Engine::LoadSceneMode::Additive);
    Run();
    Engine::SceneManager::LoadScene("Third");
    Run();
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<TarnSceneEventSystem>(),
              std::vector<TarnSceneEventSystem*>{first});
    EXPECT_EQ(TarnSceneEventSystem::Instance(), first);
}

TEST_F(TarnSceneRootTest, TheBaseControllerOnlyLogs) {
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
        EXPECT_EQ(Lines(LogLevel::Info), Strings{line});
    }
}

}  // namespace
}  // namespace ScenesTest
