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

// The real window: a resizable window with an accelerated renderer (software when there is
// none), SDL_mixer audio, mouse and touch as the one pointer, window focus as application
// focus, the background or a minimised window as suspension, Escape as the back key, and
// Space, Enter and the letters as keys (Engine::Key). Frames are capped at 60 per second:
// vsync where the driver offers it, otherwise by sleeping out the rest of each frame.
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

    SDL_Window* _window;
    SDL_Renderer* _sdl;
    std::shared_ptr<MixerAudioDevice> _audio;
    std::uint64_t _lastFrame = 0;
    std::uint64_t _presented = 0;
};

}  // namespace Engine
