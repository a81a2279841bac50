#pragma once

#include "engine/render/ArgbPicture.h"

namespace Engine {

class Camera;

// Draws the loaded scenes once more, off screen, into a picture of any size: the same passes
// and painting as a frame on screen, scaled from the screen's size to the picture's. Nothing
// on screen changes and the frame loop does not run.
//
//   Engine::ArgbPicture all = Engine::FrameCapture::Capture(nullptr, 540, 960);
//   Engine::ArgbPicture menu = Engine::FrameCapture::Capture(menuCamera, 256, 256);
//
// A camera's picture holds only that camera's passes (its background colour first when it
// clears to one); without a camera it holds every pass, as the screen shows it. Throws
// std::runtime_error when the off-screen target cannot be made.
class FrameCapture final {
public:
    static ArgbPicture Capture(const Camera* camera, int width, int height);
};

}  // namespace Engine
