#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backend/Application.h"
#include "engine/core/Key.h"
#include "engine/input/RecordingVibration.h"
#include "engine/math/Vector.h"

struct SDL_Surface;

namespace Engine {

class Node;

namespace Detail {
// The software frame the headless renderer draws into. A base of HeadlessApp so that it is
// made before, and destroyed after, the renderer that uses it.
struct HeadlessTarget {
    HeadlessTarget(int width, int height);
    ~HeadlessTarget();
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* sdl;
};
}  // namespace Detail

// The backend for tests and screenshots: no window, no display, no sound card. Frames are
// drawn by SDL's software renderer into a surface; time moves in fixed steps of 1/60 s only
// when asked; the pointer is driven by calls; audio and vibrations go to recorders.
//
//   Engine::HeadlessApp app(1080, 1920);
//   app.LoadScene("MainGameScene");
//   app.Advance(1.0);
//   app.TapNode("Canvas/Bottom/DealButton");
//   app.Render("table.png");
//   app.Sounds().Plays();
//
// The session starts from a clean scene manager and resets it again when it ends. One
// session at a time per process. Node paths begin with a root's name.
class HeadlessApp final : private Detail::HeadlessTarget, public Application {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    explicit HeadlessApp(int width = 1080, int height = 1920);
    ~HeadlessApp() override;

    // One fixed step.
    bool RunOneFrame() override;

    // Loads a scene by name (single) and runs nothing yet. Throws SceneLoadError.
    void LoadScene(std::string_view name);
    // Runs frames until `seconds` of game time have passed (rounded to whole frames).
    void Advance(double seconds);
    // A node of the loaded scenes by path, or nullptr.
    Node* FindNode(std::string_view path) const;

    // Pointer input in screen pixels; each call runs one frame after it.
    void Press(Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    void Tap(Vector2 screenPoint);
    // Taps the centre of a node's rectangle. Throws std::runtime_error when the path names no
    // node or an inactive one (a test should fail loudly there, not tap thin air).
    void TapNode(std::string_view path);
    // Presses on one node's centre, moves in steps to another's and releases there.
    void DragNode(std::string_view fromPath, std::string_view toPath);
    void Drag(Vector2 from, Vector2 to);
    // A key pressed on the keyboard (as SdlApplication reports it); runs one frame after it.
    void PressKey(Key key);
    // The device's back key (Escape on the desktop); runs one frame after it.
    void PressBack();

    // Draws the current state and writes it as PNG. False (logged) when it cannot be written.
    bool Render(const std::filesystem::path& pngFile);
    // Draws the current state; the pixels stay readable through Frame().
    void RenderFrame();
    SDL_Surface* Frame() const { return surface; }

    RecordingAudioDevice& Sounds() { return *_audio; }
    RecordingVibration& Vibrations() { return *_vibration; }

private:
    Node* RequireNode(std::string_view path) const;

    std::shared_ptr<RecordingAudioDevice> _audio;
    std::shared_ptr<RecordingVibration> _vibration;
};

}  // namespace Engine
