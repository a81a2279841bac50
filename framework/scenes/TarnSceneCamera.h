#pragma once

namespace TarnFramework::SceneManager::Automation {

// What the scene stack needs of a camera and of its audio listener. A camera component
// implements it beside Engine::Component; a scene root finds it on the nodes its layout lists.
class TarnSceneCamera {
public:
    enum class ClearMode { SolidColor, DepthOnly };

    virtual ~TarnSceneCamera() = default;

    // Cameras draw in rising depth; a later scene's cameras get higher ones.
    virtual float Depth() const = 0;
    virtual void SetDepth(float depth) = 0;
    virtual ClearMode GetClearMode() const = 0;
    virtual void SetClearMode(ClearMode mode) = 0;
    virtual bool CameraEnabled() const = 0;
    virtual void SetCameraEnabled(bool enabled) = 0;

    virtual bool HasAudioListener() const = 0;
    virtual bool AudioListenerEnabled() const = 0;
    // Does nothing without a listener.
    virtual void SetAudioListenerEnabled(bool enabled) = 0;
};

}  // namespace TarnFramework::SceneManager::Automation
