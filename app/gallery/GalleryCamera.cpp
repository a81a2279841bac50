/*
 * Offers the camera and the audio listener on the component's own node through one small
 * interface. Both are looked up again on each call, so nothing is cached and components added
 * later are found. The camera is required, and its accessors throw without one; the listener is
 * optional, and its accessors then do nothing or return false.
 */
#include "app/gallery/GalleryCamera.h"

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryCamera);

Engine::Camera& GalleryCamera::Camera() const {
    auto* camera = GetNode()->GetComponent<Engine::Camera>();
    if (!camera) throw std::logic_error("GalleryCamera: node '" + GetNode()->Path() + "' has no Camera");
    return *camera;
}

float GalleryCamera::Depth() const {
    return Camera().depth;
}

void GalleryCamera::SetDepth(float depth) {
    Camera().depth = depth;
}

GalleryCamera::ClearMode GalleryCamera::GetClearMode() const {
    // Flags other than SolidColor read as DepthOnly, so writing the result back may change them to
    // Depth.
    return Camera().clearFlags == Engine::CameraClearFlags::SolidColor ? ClearMode::SolidColor
                                                                       : ClearMode::DepthOnly;
}

void GalleryCamera::SetClearMode(ClearMode mode) {
    Camera().clearFlags = mode == ClearMode::SolidColor ? Engine::CameraClearFlags::SolidColor
                                                        : Engine::CameraClearFlags::Depth;
}

bool GalleryCamera::CameraEnabled() const {
    return Camera().Enabled();
}

void GalleryCamera::SetCameraEnabled(bool enabled) {
    Camera().SetEnabled(enabled);
}

bool GalleryCamera::HasAudioListener() const {
    return GetNode()->GetComponent<Engine::AudioListener>() != nullptr;
}

bool GalleryCamera::AudioListenerEnabled() const {
    auto* listener = GetNode()->GetComponent<Engine::AudioListener>();
    // False can mean a disabled listener or none at all; HasAudioListener tells them apart.
    return listener && listener->Enabled();
}

void GalleryCamera::SetAudioListenerEnabled(bool enabled) {
    if (auto* listener = GetNode()->GetComponent<Engine::AudioListener>()) listener->SetEnabled(enabled);
}

}  // namespace Gallery
