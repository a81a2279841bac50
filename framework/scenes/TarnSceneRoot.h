#pragma once

#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioListener;
class Node;
}  // namespace Engine

namespace TarnFramework::SceneManager::Automation {

class TarnSceneEventSystem;

// On the root node of every managed scene (named like the scene, beside its
// TarnSceneController). Knows the scene's cameras and registers the scene with the scene
// manager when it is created: that registration, not the load, ends the manager's wait.
//
// Layout: "refs": {"_cameras": ["Scene/MainCamera"], "_sceneStacks": "Scene/SceneStacks"}; each
// camera node carries an Engine::Camera, and an Engine::AudioListener beside it when the camera
// listens.
class TarnSceneRoot : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    // Records each camera's authored clear mode, makes it depth only (the manager gives the
    // lowest scene its own back), then registers with the scene manager.
    void Awake() override;

    // For scenes built in code; before the node is awoken.
    void SetCameras(std::vector<Engine::Camera*> cameras) { _cameras = std::move(cameras); }
    void SetSceneStacks(Engine::Node* sceneStacks) { _sceneStacks = sceneStacks; }

    const std::vector<Engine::Camera*>& Cameras() const { return _cameras; }
    // Where the manager puts the roots of scenes added over this one; none when not authored.
    Engine::Node* SceneStacks() const { return _sceneStacks; }
    // The clear mode the camera had when the scene was created (depth only if unknown).
    Engine::CameraClearFlags RecordedClearMode(const Engine::Camera* camera) const;
    // The listener on the camera's node; none when the camera does not listen.
    static Engine::AudioListener* AudioListenerOf(const Engine::Camera& camera);

    virtual void DeactiveCameraRender();
    virtual void ActiveCameraRender();
    // Every camera's listener; cameras without one are skipped.
    void DisableAudioListener();
    // The first camera's listener only, if it has one.
    void EnableAudioListener();

private:
    void RecordClearModes();

    std::vector<Engine::Node*> _cameraNodes;
    std::vector<Engine::Camera*> _cameras;
    TarnSceneEventSystem* _eventSystem = nullptr;
    Engine::Node* _sceneStacks = nullptr;
    std::vector<std::pair<const Engine::Camera*, Engine::CameraClearFlags>> _camerasClearFlags;
};

}  // namespace TarnFramework::SceneManager::Automation
