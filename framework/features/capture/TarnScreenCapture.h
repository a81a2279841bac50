#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/render/ArgbPicture.h"

namespace Engine {
class Camera;
}

namespace TarnFramework::Features::ScreenCapture {

// Captures what a camera draws, or the whole screen, into a PNG file and a picture in memory.
//
//     TarnScreenCapture::Capture(folder / "shot.png", nullptr,
//                                [](const Engine::ArgbPicture& picture) { Show(picture); });
class TarnScreenCapture final {
public:
    using Callback = std::function<void(const Engine::ArgbPicture&)>;

    struct ScreenSize {
        int width = 0;  // pixels
        int height = 0;
    };
    // In pixels of the rendered picture, origin top-left, y down.
    struct Rectangle {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Renders `captureCam` (none: the main camera of the loaded scenes, and with no main camera
    // the whole screen) at `customScreenSize` (none: the screen's pixel size), keeps
    // `customCaptureSize` of it (none: all of it; a rectangle reaching outside is clipped), and
    // writes it to `path`, making its folder if needed. The new file is written beside the old one and renamed over it, so a
    // write that fails (logged) keeps the earlier picture; the callback gets the picture either
    // way. An empty size or rectangle, or a render that cannot be made, is logged and writes
    // nothing and calls nothing.
    static void Capture(const std::filesystem::path& path, const Engine::Camera* captureCam = nullptr,
                        const Callback& callback = {}, std::optional<ScreenSize> customScreenSize = {},
                        std::optional<Rectangle> customCaptureSize = {});

    // The enabled camera marked main in the loaded scenes, or none.
    static const Engine::Camera* MainCamera();
    // Where a capture's file is written before it is renamed to `path`.
    static std::filesystem::path PartFile(const std::filesystem::path& path);
};

}  // namespace TarnFramework::Features::ScreenCapture
