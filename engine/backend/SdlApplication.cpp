#include "engine/backend/SdlApplication.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/backend/WebPage.h"
#endif

#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/input/SdlVibration.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

namespace {
constexpr double _FRAME_SECONDS = 1.0 / 60.0;
// A frame longer than this (a stall, a debugger) is counted as this long.
constexpr float _MAX_DELTA_SECONDS = 0.1f;
// An idle window still runs a frame this often: components may count time in their Update (a
// notice's time on screen, a service's reply), and work handed over from other threads waits
// for a frame.
constexpr double _MAX_IDLE_SECONDS = 0.1;

bool DisplayConfigured() {
#ifdef __linux__
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool offscreen =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    return offscreen || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

bool RedrawsWindow(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return true;
        default:
            return false;
    }
}

// By the character the key types on the player's layout. A key held with Ctrl, Alt or the
// system key is the desktop's shortcut (copy, switch window), never the game's.
std::optional<Key> ToKey(const SDL_Keysym& keysym) {
    if (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
    if (keysym.sym == SDLK_SPACE) return Key::Space;
    if (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) return Key::Enter;
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keysym.sym - SDLK_a));
    return std::nullopt;
}
}  // namespace

std::unique_ptr<SdlApplication> SdlApplication::Create(const Options& options) {
    if (!DisplayConfigured()) {
        Log::Debug("Window: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Debug(std::string("Window: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Debug(std::string("Window: cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    if (options.windowOpened) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window, &width, &height);
        Screen::SetSize(width, height);
        UseResources();
        options.windowOpened();
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        Log::Debug(std::string("Window: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlApplication>(new SdlApplication(window, sdl));
}

SdlApplication::SdlApplication(SDL_Window* window, SDL_Renderer* sdl)
    : Application(sdl), _window(window), _sdl(sdl), _audio(MixerAudioDevice::OpenLater()) {
    AudioDevice::SetCurrent(_audio);
    Vibration::SetCurrent(_vibration);
    UpdateScreenSize();
    _lastFrame = SDL_GetPerformanceCounter();
}

SdlApplication::~SdlApplication() {
    // Gone from the screen at once, however long the rest takes.
    SDL_HideWindow(_window);
    // Scenes hold audio sources and sprites; they go before the devices they use.
    FrameLoop::Reset();
    AudioDevice::SetCurrent(nullptr);
    _audio.reset();
    Vibration::SetCurrent(nullptr);
    _vibration.reset();
    DestroyRenderer();
    SDL_DestroyRenderer(_sdl);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void SdlApplication::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_sdl, &width, &height);
    Screen::SetSize(width, height);
}

Vector2 SdlApplication::ToPixels(int x, int y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    return {static_cast<float>(x) * static_cast<float>(Screen::Width()) /
                static_cast<float>(std::max(windowWidth, 1)),
            static_cast<float>(y) * static_cast<float>(Screen::Height()) /
                static_cast<float>(std::max(windowHeight, 1))};
}

bool SdlApplication::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        // Out of sight the game is suspended: a phone's app in the background, a minimised
        // window on the desktop. Game time stands still until it is back.
        case SDL_APP_WILLENTERBACKGROUND:
            FrameLoop::SetApplicationSuspended(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            FrameLoop::SetApplicationSuspended(false);
            _mustRedraw = true;
            break;
        case SDL_WINDOWEVENT:
            // What the window showed may be gone (uncovered, resized, a surface lost in the
            // background): the next frame is drawn whether or not the scenes changed.
            if (RedrawsWindow(event.window.event)) _mustRedraw = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FrameLoop::SendApplicationFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FrameLoop::SendApplicationFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) FrameLoop::SetApplicationSuspended(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) FrameLoop::SetApplicationSuspended(false);
#ifdef __EMSCRIPTEN__
            // A page out of sight (another tab, the phone's home screen) is the phone's
            // background.
            if (event.window.event == SDL_WINDOWEVENT_HIDDEN) FrameLoop::SetApplicationSuspended(true);
            if (event.window.event == SDL_WINDOWEVENT_SHOWN) FrameLoop::SetApplicationSuspended(false);
#endif
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) FrameLoop::SendBackKey();
            if (auto key = ToKey(event.key.keysym)) FrameLoop::SendKeyDown(*key);
            break;
        // Touches arrive as synthesised mouse events too (SDL's default), so the mouse path
        // serves both and a finger is never counted twice.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Events().PointerDown(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Events().PointerMove(ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Events().PointerUp(ToPixels(event.button.x, event.button.y));
            break;
        default:
            break;
    }
    return true;
}

bool SdlApplication::RunOneFrame() {
    if (_presented > 0) OpenDevices();
    SDL_Event event;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double waited = 0;
#ifndef __EMSCRIPTEN__
    // Without vsync (or with a driver that ignores it) what is left of the last frame's time is
    // slept away before this one starts, so that a run ending at a frame never waits after it;
    // the browser paces its animation frames itself, and a sleep there would only spin.
    if (_paceNextFrame) {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - _lastFrame) / frequency;
        if (spent < _FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((_FRAME_SECONDS - spent) * 1000.0));
    }
    // The browser calls each frame itself and a wait there would block its page: an idle page
    // only skips its drawing.
    if (_idleSeconds > 0) {
        const std::uint64_t before = SDL_GetPerformanceCounter();
        const int got = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(_idleSeconds * 1000.0)));
        waited = static_cast<double>(SDL_GetPerformanceCounter() - before) / frequency;
        if (got && !Handle(event)) return false;
    }
#endif
    while (SDL_PollEvent(&event))
        if (!Handle(event)) return false;

    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - _lastFrame) / frequency;
    _lastFrame = now;
    // A stall counts as the longest frame, but time slept on purpose counts whole, so that game
    // time keeps up with the clock however long the window idled.
    Step(static_cast<float>(waited + std::min(delta - waited, static_cast<double>(_MAX_DELTA_SECONDS))));
    _idleSeconds = _MAX_IDLE_SECONDS;
    // Nothing is shown out of sight, and a phone may end an app that draws in the background.
    if (!FrameLoop::ApplicationSuspended()) {
        const bool changed = PictureChanged();
        if (changed || _mustRedraw) {
            Draw();
            SDL_RenderPresent(_sdl);
            ++_presented;
            _mustRedraw = false;
        }
        _idleSeconds = changed ? 0 : IdleSeconds();
    }
    _paceNextFrame = _idleSeconds <= 0;
    return !FrameLoop::QuitRequested();
}

void SdlApplication::OpenDevices() {
    if (_devicesOpen) return;
    _devicesOpen = true;
    _vibration = SdlVibration::Open();
    Vibration::SetCurrent(_vibration);
    if (_audio->OpenOutput()) return;
    AudioDevice::SetCurrent(nullptr);
    _audio.reset();
}

double SdlApplication::IdleSeconds() {
    if (TweenRunner::Instance().ActiveCount() > 0) return 0;
    const double scale = Time::TimeScale();
    const double routine = RoutineScheduler::NextResumeIn(Time::TimeSinceStart());
    const double seconds = scale > 0 ? std::min(routine / scale, _MAX_IDLE_SECONDS) : _MAX_IDLE_SECONDS;
    // Less than a frame away is the next frame anyway.
    return seconds >= _FRAME_SECONDS ? seconds : 0;
}

void SdlApplication::Run() {
#ifdef __EMSCRIPTEN__
    // Once the first scene is in: a word on screen said before it would go with the scenes
    // that its loading replaces.
    WebPage::Install();
    // The last argument unwinds the caller's stack without ending it: what the caller holds
    // there stays alive for the frames.
    emscripten_set_main_loop_arg(
        [](void* app) {
            if (!static_cast<SdlApplication*>(app)->RunOneFrame()) {
                emscripten_cancel_main_loop();
                WebPage::Leave();
            }
        },
        this, 0, 1);
#else
    while (RunOneFrame()) {
    }
#endif
}

}  // namespace Engine
