/*
 * Takes a camera's picture at a chosen pixel size, cuts a rectangle out of it, saves that as a PNG
 * and hands it to a callback. Capture runs these steps in order, and a bad size, a failed render
 * or an empty cut ends it before anything touches the disk. The save goes to a side file first,
 * and only a complete one takes the place of the file at the target path. Failures are logged with
 * that path rather than thrown on.
 */
#include "framework/features/capture/TarnScreenCapture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/backend/Application.h"
#include "engine/backend/FrameCapture.h"
#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Node.h"

namespace TarnFramework::Features::ScreenCapture {

namespace {

void LogFailure(const std::filesystem::path& path, const std::string& message) {
    Engine::Log::Error("Screen capture to \"" + path.string() + "\": " + message);
}

// The part of `picture` inside `area`, clipped to the picture; an empty picture when nothing
// of `area` lies inside.
Engine::ArgbPicture Crop(const Engine::ArgbPicture& picture, const TarnScreenCapture::Rectangle& area) {
    // 64 bits: a far-off rectangle's right edge must not wrap around into the picture.
    const std::int64_t left = std::max<std::int64_t>(area.x, 0);
    const std::int64_t top = std::max<std::int64_t>(area.y, 0);
    // The far edges are exclusive. With a 100x50 picture and the area (-10, 5, 30, 60), left is 0,
    // top 5, right 20 and bottom 50, so 20x45 pixels are kept.
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{area.x} + area.width, picture.width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{area.y} + area.height, picture.height);
    Engine::ArgbPicture kept;
    // A zero or negative width or height lands here too. The returned picture has no pixels, which
    // is what Capture tests for.
    if (right <= left || bottom <= top) return kept;
    kept.width = static_cast<int>(right - left);
    kept.height = static_cast<int>(bottom - top);
    kept.pixels.reserve(static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height));
    for (std::int64_t y = top; y < bottom; ++y) {
        // Pixels lie row after row without gaps. In a 100 pixel wide picture, row 5 starts at
        // element 500, and columns 0 to 19 are elements 500 to 519.
        const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y * picture.width);
        kept.pixels.insert(kept.pixels.end(), row + left, row + right);
    }
    return kept;
}

// False (logged) when the file could not be put in place; the earlier file is then untouched.
bool WriteBesideAndRename(const Engine::ArgbPicture& picture, const std::filesystem::path& path) {
    // The side file sits in the same folder as the target, so the rename below does not have to
    // cross file systems.
    const std::filesystem::path part = TarnScreenCapture::PartFile(path);
    std::string error;
    std::error_code removed;
    // A folder that is not there yet is made; one that cannot be made fails the write below.
    std::error_code made;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), made);
    if (!Engine::PngFile::Write(picture, part, error)) {
        // A write that broke off can leave a partial file behind. The result of the removal is
        // ignored, since there may be nothing to remove.
        std::filesystem::remove(part, removed);
        LogFailure(path, "cannot write " + part.string() + ": " + error);
        return false;
    }
    std::error_code renamed;
    // The error_code form reports a failed rename instead of throwing, so the side file can still
    // be cleaned up below.
    std::filesystem::rename(part, path, renamed);
    if (renamed) {
        std::filesystem::remove(part, removed);
        LogFailure(path, "cannot replace it: " + renamed.message());
        return false;
    }
    return true;
}

}  // namespace

void TarnScreenCapture::Capture(const std::filesystem::path& path, const Engine::Camera* captureCam,
                                const Callback& callback, std::optional<ScreenSize> customScreenSize,
                                std::optional<Rectangle> customCaptureSize) {
    const Engine::Camera* camera = captureCam != nullptr ? captureCam : MainCamera();
    const ScreenSize size =
        customScreenSize.value_or(ScreenSize{Engine::Screen::Width(), Engine::Screen::Height()});
    if (size.width <= 0 || size.height <= 0) {
        LogFailure(path, "the size " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                             " is empty; nothing is captured");
        return;
    }
    Engine::ArgbPicture rendered;
    // Only the render is guarded. An exception derived from std::exception becomes a log line, and
    // the callback is not called.
    try {
        rendered = Engine::FrameCapture::Capture(camera, size.width, size.height);
    } catch (const std::exception& failure) {
        LogFailure(path, failure.what());
        return;
    }
    // The default area comes from the picture that was rendered, not from the size that was asked
    // for.
    const Rectangle area = customCaptureSize.value_or(Rectangle{0, 0, rendered.width, rendered.height});
    Engine::ArgbPicture picture = Crop(rendered, area);
    if (picture.pixels.empty()) {
        LogFailure(path, "the rectangle (" + std::to_string(area.x) + ", " + std::to_string(area.y) + ", " +
                             std::to_string(area.width) + ", " + std::to_string(area.height) +
                             ") holds none of the " + std::to_string(rendered.width) + "x" +
                             std::to_string(rendered.height) + " picture; nothing is written");
        return;
    }
    WriteBesideAndRename(picture, path);
    // The picture is a local of this call, so a callback that needs it later must copy it.
    if (callback) callback(picture);
}

const Engine::Camera* TarnScreenCapture::MainCamera() {
    // With several cameras marked main, the first enabled one in root order wins.
    for (const Engine::Node* root : Engine::Application::SceneRoots())
        for (const Engine::Camera* camera : root->GetComponentsInChildren<Engine::Camera>())
            if (camera->main && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

std::filesystem::path TarnScreenCapture::PartFile(const std::filesystem::path& path) {
    std::filesystem::path part = path;
    // Appending keeps the real extension: "shot.png" becomes "shot.png.part".
    part += ".part";
    return part;
}

}  // namespace TarnFramework::Features::ScreenCapture
