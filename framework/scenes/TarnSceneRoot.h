#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/scenes/TarnSceneCamera.h"

namespace Engine {
class Node;
}

namespace TarnFramework::SceneManager::Automation {

class TarnSceneEventSystem;

// On the root node of every managed scene (named like the scene, beside its
// TarnSceneController). Knows the scene's cameras and registers the scene with the scene
// manager when it is created: that registration, not the load, ends the manager's wait.
//
// Layout: "refs": {"_cameras": ["Scene/MainCamera"], "_sceneStacks": "Scene/SceneStacks"}; each
// camera node carries a component that is a TarnSceneCamera.
class TarnSceneRoot : public Engine::Component {
public:
    using ClearMode = TarnSceneCamera::ClearMode;

    void BindReferences(Engine::SceneReferences& references) override;
    // Records each camera's authored clear mode, makes it depth only (the manager gives the
    // lowest scene its own back), then registers with the scene manager.
    void Awake() override;

    // For scenes built in code; before the node is awoken.
    void SetCameras(std::vector<TarnSceneCamera*> cameras) { _cameras = std::move(cameras); }
    void SetSceneStacks(Engine::Node* sceneStacks) { _sceneStacks = sceneStacks; }

    const std::vector<TarnSceneCamera*>& Cameras() const { return _cameras; }
    // Where the manager puts the roots of scenes added over this one; none when not authored.
    Engine::Node* SceneStacks() const { return _sceneStacks; }
    // The clear mode the camera had when the scene was created (depth only if unknown).
    ClearMode RecordedClearMode(const TarnSceneCamera* camera) const;

    virtual void DeactiveCameraRender();
    virtual void ActiveCameraRender();
    // Every camera's listener.
    void DisableAudioListener();
    // The first camera's listener only.
    void EnableAudioListener();

private:
    void RecordClearModes();

    std::vector<Engine::Node*> _cameraNodes;
    std::vector<TarnSceneCamera*> _cameras;
    TarnSceneEventSystem* _eventSystem = nullptr;
    Engine::Node* _sceneStacks = nullptr;
    std::vector<std::pair<const TarnSceneCamera*, ClearMode>> _camerasClearFlags;
};

}  // namespace TarnFramework::SceneManager::Automation
