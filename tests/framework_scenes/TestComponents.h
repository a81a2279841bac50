#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"
#include "framework/scenes/TarnSceneCamera.h"
#include "framework/scenes/TarnSceneController.h"

namespace ScenesTest {

// What the scene controllers were told, in order: "Home: OnSceneAdded Popup".
std::vector<std::string>& Journal();

// Writes every callback to the journal, with the data when it is text.
class RecordingController : public TarnFramework::SceneManager::Automation::TarnSceneController {
public:
    void OnSceneLoaded(const std::any& data) override;
    void OnSceneUnLoaded() override;
    void OnSceneAdded(TarnSceneController* child) override;
    void OnSceneRemoved(const std::any& data) override;
    void OnSceneBeingActive(const std::any& data) override;
    void OnSceneBeingDeactive() override;

private:
    void Note(std::string_view what, const std::any& data = {}) const;
};

// A camera with a listener: "fields": {"depth": 0, "solid": true, "listener": true}.
class FakeCamera : public Engine::Component, public TarnFramework::SceneManager::Automation::TarnSceneCamera {
public:
    void BindReferences(Engine::SceneReferences& references) override;

    float Depth() const override { return _depth; }
    void SetDepth(float depth) override { _depth = depth; }
    ClearMode GetClearMode() const override { return _solid ? ClearMode::SolidColor : ClearMode::DepthOnly; }
    void SetClearMode(ClearMode mode) override { _solid = mode == ClearMode::SolidColor; }
    bool CameraEnabled() const override { return _enabled; }
    void SetCameraEnabled(bool enabled) override { _enabled = enabled; }
    bool HasAudioListener() const override { return _listener; }
    bool AudioListenerEnabled() const override { return _listener && _listenerEnabled; }
    void SetAudioListenerEnabled(bool enabled) override { _listenerEnabled = enabled; }

private:
    float _depth = 0;
    bool _solid = true;
    bool _enabled = true;
    bool _listener = false;
    bool _listenerEnabled = true;
};

// Writes each state its animator enters to the journal ("Popup: Show"); the fixture's fade
// controllers carry it on every state.
class JournalState : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator) override;
};

}  // namespace ScenesTest
