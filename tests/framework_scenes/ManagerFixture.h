#pragma once

#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "TestComponents.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "framework/scenes/TarnSceneManager.h"

namespace ScenesTest {

// A camera of a fixture scene, with an audio listener on its node when it listens.
struct CameraSpec {
    float depth = 0;
    bool solid = true;
    bool listener = false;
};

// A scene of the fixture's list; every node fills the canvas. The root carries a recording
// controller and a scene root unless told otherwise.
struct SceneSpec {
    std::string name;
    std::vector<CameraSpec> cameras;
    // A full-canvas image "<name>Panel" under the first camera, which takes taps.
    bool panel = false;
    bool stacks = true;
    // The fade's animator controller (FadeController, EndlessFade); no motion when empty.
    std::string motion;
    bool root = true;
    bool controller = true;
};

// The scene manager over a small scene list:
//   Home    two cameras (solid, listening), a stack node; preloads Pics/Shared and Pics/Home
//   Pages   one camera; preloads Pics/Shared and Pics/Pages
//   Third   no cameras, no preloads
//   Popup   two cameras; preloads Pics/Popup and Pics/Home
//   Other   one camera
// and, listed but broken: NoRoot (no scene root), NoController (a root without controller),
// Broken (a layout that is not JSON).
class ManagerFixture : public ScenesFixture {
protected:
    using Manager = TarnFramework::SceneManager::TarnSceneManager;
    using Controller = TarnFramework::SceneManager::Automation::TarnSceneController;

    // The assets' scene fade, each state writing itself to the journal.
    static constexpr const char* FadeController = "Animations/SceneFade/SceneFade";
    // The same, its clips without their end event: a fade that never ends.
    static constexpr const char* EndlessFade = "Animations/Endless/SceneFade";

    void SetUp() override;
    // Set before SetUp: the list's scenes get their panels.
    bool panels = false;

    void WriteScene(const SceneSpec& spec) const;
    // FadeController and EndlessFade, from the assets' scene fade.
    void WriteFades() const;
    // The entry scene "GameEntry" with the manager and its settings.
    void WriteEntry(const std::string& firstScene, int maxStackCount = 20,
                    bool startAsAddScene = false) const;
    // Loads the entry scene and waits for the first scene.
    Manager& Start(const std::string& firstScene = "Home", int maxStackCount = 20);
    // Runs frames until no job holds or waits for the lock.
    void Idle();

    // Root node names of the loaded scenes, in load / draw order.
    std::vector<std::string> LoadOrder() const;
    std::vector<std::string> DrawOrder() const;
    // The camera at `path` under a loaded scene's root node.
    Engine::Camera* Camera(const std::string& scene, const std::string& path) const;
    // Whether that camera's node has an enabled audio listener.
    bool Listening(const std::string& scene, const std::string& path) const;
    Controller* Scene(const std::string& scene) const;
    std::vector<std::string> Preloaded() const;

    Engine::Ref<Manager> manager;
};

}  // namespace ScenesTest
