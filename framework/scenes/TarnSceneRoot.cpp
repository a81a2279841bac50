/*
 * Keeps a scene's camera list and switches those cameras and their audio listeners on and off as a
 * group. Binding turns the authored node references into camera pointers; Awake then swaps each
 * camera's clear mode for depth only, remembering the authored one, and registers the scene's root
 * node. The switching methods and the clear mode lookup work from what those two steps left
 * behind, so cameras have to be in place before Awake.
 */
#include "framework/scenes/TarnSceneRoot.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneReferences.h"
#include "framework/scenes/TarnSceneEventSystem.h"
#include "framework/scenes/TarnSceneManager.h"

namespace TarnFramework::SceneManager::Automation {

BJ_REGISTER_COMPONENT(TarnSceneRoot);

void TarnSceneRoot::BindReferences(Engine::SceneReferences& references) {
    references.BindOptional("_cameras", _cameraNodes);
    references.BindOptional("_eventSystem", _eventSystem);
    references.BindOptional("_sceneStacks", _sceneStacks);
    if (references.GetMode() == Engine::SceneReferences::Mode::Capture) return;
    // Starts from an empty list, so binding again does not append the same cameras and a list
    // given through SetCameras is replaced.
    _cameras.clear();
    for (Engine::Node* node : _cameraNodes) {
        auto* camera = node ? node->GetComponent<Engine::Camera>() : nullptr;
        if (!camera)
            throw Engine::SceneLoadError("TarnSceneRoot: node '" +
                                         (node ? node->Path() : std::string("null")) +
                                         "' of _cameras has no camera");
        _cameras.push_back(camera);
    }
}

void TarnSceneRoot::Awake() {
    // Recording comes first: a registered scene can be asked for its recorded modes, and before
    // this step the answer would be Depth for each camera.
    RecordClearModes();
    TarnSceneManager* manager = TarnSceneManager::Instance();
    if (manager) manager->RegisterLoadedScene(GetNode());
}

// First occurrences keep their order: cameras A, B, A leave two records and the list A, B, so the
// front camera stays the first one listed.
void TarnSceneRoot::RecordClearModes() {
    std::vector<Engine::Camera*> unique;
    for (Engine::Camera* camera : _cameras) {
        // A camera listed twice would otherwise record its own depth-only mode the second time.
        if (std::find(unique.begin(), unique.end(), camera) != unique.end()) {
            Engine::Log::Warning("Scene root \"" + GetNode()->Name() +
                                 "\" lists a camera twice in _cameras; it is recorded once");
            continue;
        }
        unique.push_back(camera);
        _camerasClearFlags.emplace_back(camera, camera->clearFlags);
        camera->clearFlags = Engine::CameraClearFlags::Depth;
    }
    _cameras = std::move(unique);
}

Engine::CameraClearFlags TarnSceneRoot::RecordedClearMode(const Engine::Camera* camera) const {
    for (const auto& [recorded, mode] : _camerasClearFlags)
        if (recorded == camera) return mode;
    return Engine::CameraClearFlags::Depth;
}

Engine::AudioListener* TarnSceneRoot::AudioListenerOf(const Engine::Camera& camera) {
    return camera.GetNode()->GetComponent<Engine::AudioListener>();
}

void TarnSceneRoot::DeactiveCameraRender() {
    for (Engine::Camera* camera : _cameras) camera->SetEnabled(false);
}

void TarnSceneRoot::ActiveCameraRender() {
    for (Engine::Camera* camera : _cameras) camera->SetEnabled(true);
}

void TarnSceneRoot::DisableAudioListener() {
    for (Engine::Camera* camera : _cameras)
        if (Engine::AudioListener* listener = AudioListenerOf(*camera)) listener->SetEnabled(false);
}

void TarnSceneRoot::EnableAudioListener() {
    // Calling front() on an empty vector is undefined, so a scene without cameras stops here.
    if (_cameras.empty()) return;
    if (Engine::AudioListener* listener = AudioListenerOf(*_cameras.front())) listener->SetEnabled(true);
}

}  // namespace TarnFramework::SceneManager::Automation
