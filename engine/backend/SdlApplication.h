#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/Application.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class MixerAudioDevice;
class SdlVibration;

// The real window: a resizable window with an accelerated renderer (software when there is
// none), SDL_mixer audio, mouse and touch as the one pointer, window focus as application
// focus, the background or a minimised window as suspension, Escape as the back key, and
// Space, Enter and the letters as keys (Engine::Key). The audio output and the vibration open
// once the first frame is on screen. Frames are capped at 60 per second:
// vsync where the driver offers it, otherwise by sleeping out the rest of each frame.
//
// A frame that would show what the window shows already is not drawn. When no tween runs and
// no routine goes on in the next frame either, the window sleeps until an event comes or the
// next routine is due (a tenth of a second at most); uncovering, resizing or refocusing the
// window draws the next frame in any case.
class SdlApplication final : public Application {
public:
    struct Options {
        std::string title = "Blackjack";
        int width = 540;
        int height = 960;
        // Called once the window is open and the screen's size is known, before the renderer
        // starts, which can take long (an OpenGL driver loads its shader compiler). A host
        // builds its first scene here, so that the scene's pictures decode meanwhile.
        std::function<void()> windowOpened;
    };

    // nullptr when no display is available (the reason is logged).
    static std::unique_ptr<SdlApplication> Create(const Options& options);
    ~SdlApplication() override;

    bool RunOneFrame() override;
    // Runs frames until the application wants to quit. In the browser, which must get its page
    // back between frames, each animation frame of the page runs one, and this never returns.
    void Run();
    // Frames presented so far.
    std::uint64_t PresentedFrames() const { return _presented; }
    SDL_Window* Window() const { return _window; }

private:
    SdlApplication(SDL_Window* window, SDL_Renderer* sdl);
    // False when the event asks to quit.
    bool Handle(const SDL_Event& event);
    void UpdateScreenSize();
    // Window coordinates (points) to drawable pixels, which differ on high-density screens.
    Vector2 ToPixels(int x, int y) const;
    // Opens the audio output and the vibration the first time it is called; sounds asked for
    // until then wait for the output. A window closed at its first frame opens neither.
    void OpenDevices();
    // How long the window may sleep before its next frame, 0 when that frame may move something.
    static double IdleSeconds();

    SDL_Window* _window;
    SDL_Renderer* _sdl;
    std::shared_ptr<MixerAudioDevice> _audio;
    std::shared_ptr<SdlVibration> _vibration;
    std::uint64_t _lastFrame = 0;
    std::uint64_t _presented = 0;
    bool _mustRedraw = true;
    double _idleSeconds = 0;  // slept before the next frame, waking at any event
    bool _paceNextFrame = false;
    bool _devicesOpen = false;  // the next frame waits until a frame's time after the last
};

}  // namespace Engine
