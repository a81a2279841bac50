/*
 * Runs the engine without a window: input calls pass their event on and then run one fixed step,
 * so its effects can be inspected as soon as the call returns. Stepping never draws; the surface
 * changes only when a frame is rendered. Construction installs the screen size and the recording
 * devices globally, and destruction resets the frame loop before unhooking those devices.
 */
#include "engine/backend/HeadlessApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
// A drag is played as this many moves, one frame each.
constexpr int _DRAG_STEPS = 12;
}  // namespace

Detail::HeadlessTarget::HeadlessTarget(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                             SDL_PIXELFORMAT_ARGB8888)),
      sdl(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
    // One check covers both failures, since a null surface leaves the renderer null too.
    if (!sdl) throw std::runtime_error(std::string("headless renderer: ") + SDL_GetError());
}

Detail::HeadlessTarget::~HeadlessTarget() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

HeadlessApp::HeadlessApp(int width, int height)
    : HeadlessTarget(width, height),
      Application(sdl),
      _audio(std::make_shared<RecordingAudioDevice>()),
      _vibration(std::make_shared<RecordingVibration>()) {
    // Read from the surface, so that layout sees the size after it was raised to at least 1.
    Screen::SetSize(surface->w, surface->h);
    FrameLoop::Reset();
    AudioDevice::SetCurrent(_audio);
    Vibration::SetCurrent(_vibration);
}

HeadlessApp::~HeadlessApp() {
    FrameLoop::Reset();
    AudioDevice::SetCurrent(nullptr);
    Vibration::SetCurrent(nullptr);
}

bool HeadlessApp::RunOneFrame() {
    _audio->Advance(FrameSeconds);
    Step(FrameSeconds);
    return true;
}

void HeadlessApp::LoadScene(std::string_view name) {
    SceneManager::LoadScene(name);
}

void HeadlessApp::Advance(double seconds) {
    // Rounding matters: FrameSeconds is a float slightly above 1/60, so 1.0 divided by it falls
    // just short of 60 and truncation would run 59 frames. Less than half a frame runs none.
    auto frames = static_cast<long long>(std::llround(seconds / FrameSeconds));
    for (long long i = 0; i < frames; ++i) RunOneFrame();
}

Node* HeadlessApp::FindNode(std::string_view path) const {
    return SceneManager::FindNode(path);
}

Node* HeadlessApp::RequireNode(std::string_view path) const {
    Node* node = FindNode(path);
    if (!node) throw std::runtime_error("no node at \"" + std::string(path) + "\"");
    if (!node->ActiveInHierarchy())
        throw std::runtime_error("node \"" + std::string(path) + "\" is inactive");
    return node;
}

void HeadlessApp::Press(Vector2 screenPoint) {
    Events().PointerDown(screenPoint);
    RunOneFrame();
}

void HeadlessApp::Move(Vector2 screenPoint) {
    Events().PointerMove(screenPoint);
    RunOneFrame();
}

void HeadlessApp::Release(Vector2 screenPoint) {
    Events().PointerUp(screenPoint);
    RunOneFrame();
}

// Takes two frames, so the scenes get a step with the pointer down before it is released.
void HeadlessApp::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
}

void HeadlessApp::TapNode(std::string_view path) {
    Tap(RectTransformUtility::ScreenCenterOf(*RequireNode(path)));
}

void HeadlessApp::Drag(Vector2 from, Vector2 to) {
    Press(from);
    for (int step = 1; step <= _DRAG_STEPS; ++step) {
        // Starts at 1/12 and ends at exactly 1: dragging from x 0 to 120 moves to 10, 20 and so on
        // up to 120, so the pointer is already at the target when released. With press and
        // release, a drag takes 14 frames.
        float t = static_cast<float>(step) / _DRAG_STEPS;
        Move(from + (to - from) * t);
    }
    Release(to);
}

void HeadlessApp::DragNode(std::string_view fromPath, std::string_view toPath) {
    // Both centres are resolved before the press, so a bad path throws with no pointer left down,
    // and a target that moves during the drag is not followed.
    Vector2 from = RectTransformUtility::ScreenCenterOf(*RequireNode(fromPath));
    Vector2 to = RectTransformUtility::ScreenCenterOf(*RequireNode(toPath));
    Drag(from, to);
}

void HeadlessApp::PressKey(Key key) {
    FrameLoop::SendKeyDown(key);
    RunOneFrame();
}

void HeadlessApp::PressBack() {
    FrameLoop::SendBackKey();
    RunOneFrame();
}

void HeadlessApp::RenderFrame() {
    Draw();
    // SDL may batch draw commands; presenting flushes them into the surface, which is read
    // directly afterwards.
    SDL_RenderPresent(sdl);
}

bool HeadlessApp::Render(const std::filesystem::path& pngFile) {
    RenderFrame();
    if (IMG_SavePNG(surface, pngFile.c_str()) != 0) {
        Log::Error("Headless: cannot write \"" + pngFile.string() + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
