#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "engine/backend/Application.h"
#include "engine/display/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Node.h"
#include "framework/scenes/TarnSceneRoot.h"

namespace ScenesTest {
namespace {

using Strings = std::vector<std::string>;

// The list's scenes, each with a full-canvas panel under its first camera, seen through the
// application's own draw order: what the renderer walks forwards and touches walk backwards.
class TarnSceneManagerDrawTest : public ManagerFixture {
protected:
    void SetUp() override {
        panels = true;
        ManagerFixture::SetUp();
        Engine::Screen::SetSize(768, 1366);
    }

    // The camera passes in drawing order as "<scene>/<camera>", with a "*" after one that fills
    // the canvas first.
    static Strings CameraPasses() {
        Engine::DrawOrder order;
        Engine::Application::BuildDrawOrder(order);
        Strings passes;
        for (const Engine::DrawOrder::Pass& pass : order.Passes())
            if (pass.camera)
                passes.push_back(pass.node->Parent()->Name() + "/" + pass.node->Name() +
                                 (pass.fillsCanvas ? "*" : ""));
        return passes;
    }
    // The panel a tap in the middle of the canvas lands on; "" for none.
    static std::string Tapped() {
        Engine::EventSystem events(&Engine::Application::BuildDrawOrder);
        Engine::Node* hit = events.Raycast({384, 683});
        return hit ? hit->Name() : "";
    }
};

TEST_F(TarnSceneManagerDrawTest, AnAddedSceneDrawsOverTheSceneBelowAndTakesItsTap) {
    Manager& scenes = Start();
    EXPECT_EQ(CameraPasses(), (Strings{"Home/Camera1*", "Home/Camera2"}));
    EXPECT_EQ(Tapped(), "HomePanel");
    scenes.AddScene("Popup");
    Idle();
    // The popup's cameras are authored below the home's second one (depths 1 and 0 against 3),
    // and one of them solid: they still draw after the home's, over its colour.
    EXPECT_EQ(CameraPasses(), (Strings{"Home/Camera1*", "Home/Camera2", "Popup/Camera2", "Popup/Camera1"}));
    EXPECT_EQ(Tapped(), "PopupPanel");
    scenes.PopStackScene();
    Idle();
    EXPECT_EQ(Tapped(), "HomePanel");
}

TEST_F(TarnSceneManagerDrawTest, AnAddAtDrawPositionOneDrawsBetweenTheLowestAndTheTop) {
    Manager& scenes = Start();
    scenes.AddScene("Popup");
    Idle();
    scenes.AddScene("Other", {}, 1);
    Idle();
    EXPECT_EQ(CameraPasses(),
              (Strings{"Home/Camera1*", "Home/Camera2", "Other/Camera1", "Popup/Camera2", "Popup/Camera1"}));
    EXPECT_EQ(Tapped(), "PopupPanel");
    // With the top scene's cameras off, the scene between is over the lowest one.
    Scene("Popup")
        ->GetNode()
        ->GetComponent<TarnFramework::SceneManager::Automation::TarnSceneRoot>()
        ->DeactiveCameraRender();
    EXPECT_EQ(CameraPasses(), (Strings{"Home/Camera1*", "Home/Camera2", "Other/Camera1"}));
    EXPECT_EQ(Tapped(), "OtherPanel");
}

}  // namespace
}  // namespace ScenesTest
