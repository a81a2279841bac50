/*
 * Forwards the director's device features to the classes that carry them out. Arguments are passed
 * on as given, with no checks or defaults added here, and no director state is read or created, so
 * nothing needs registering for reset.
 */
#include "framework/features/rate/TarnNativeRate.h"
#include "framework/features/share/TarnShare.h"
#include "framework/systems/GameDirector.h"

namespace TarnFramework::Gameplay {

void GameDirector::Features::Share(const std::string& content, const std::string& url,
                                   const std::string& imagePath, const std::string& title) {
    ::TarnFramework::Features::Share::TarnShare::Share(content, url, imagePath, title);
}

void GameDirector::Features::CaptureScreenShot(const std::filesystem::path& path,
                                               const Engine::Camera* captureCam,
                                               const ScreenCapture::Callback& callback,
                                               std::optional<ScreenCapture::ScreenSize> customScreenSize,
                                               std::optional<ScreenCapture::Rectangle> customCaptureSize) {
    // A null camera, an empty callback and unset sizes all reach Capture unchanged, so their
    // meaning is decided there.
    ScreenCapture::Capture(path, captureCam, callback, customScreenSize, customCaptureSize);
}

void GameDirector::Features::RequestReview() {
    ::TarnFramework::Features::Rate::TarnNativeRate::RequestReview();
}

}  // namespace TarnFramework::Gameplay
