#pragma once

#include "engine/scene/Component.h"
#include "framework/scenes/TarnSceneCamera.h"

namespace Engine {
class Camera;
}

namespace Gallery {

// Lets the scene stack drive the engine Camera (and the AudioListener, if any) on its own node:
// the scene roots know cameras only through TarnSceneCamera. Goes once the roots take engine
// cameras themselves.
class GalleryCamera final : public Engine::Component,
                            public TarnFramework::SceneManager::Automation::TarnSceneCamera {
public:
    float Depth() const override;
    void SetDepth(float depth) override;
    ClearMode GetClearMode() const override;
    void SetClearMode(ClearMode mode) override;
    bool CameraEnabled() const override;
    void SetCameraEnabled(bool enabled) override;
    bool HasAudioListener() const override;
    bool AudioListenerEnabled() const override;
    void SetAudioListenerEnabled(bool enabled) override;

private:
    // Looked up on each call: the layout may list the camera after this component.
    Engine::Camera& Camera() const;
};

}  // namespace Gallery
