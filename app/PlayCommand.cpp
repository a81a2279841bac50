#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "app/CommandRegistry.h"
#include "app/DataFolderClaim.h"
#include "app/FirstScene.h"
#include "app/OptionChecks.h"
#include "app/SessionOptions.h"
#include "engine/backend/SdlApplication.h"
#include "engine/input/PointerHandlers.h"
#include "engine/resources/RasterCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "screenkit/NoticeOverlay.h"

namespace App {

namespace {

constexpr const char* _NO_DISPLAY =
    "blackjack: no display available; use 'blackjack screenshot --scene NAME --out FILE.png' to render a "
    "scene "
    "without one\n";

struct PlayOptions {
    SessionOptions session;
    const char* firstScene = _FIRST_SCENE;
    // For the window smoke test and start-up measurements; negative: play normally.
    double smokeSeconds = -1;
};

// Covers the whole canvas above every scene and counts the taps that reach it through the
// window's event queue and the event system.
class SmokeProbe final : public Engine::Component,
                         public Engine::IRaycastTarget,
                         public Engine::IPointerClickHandler {
public:
    int clicks = 0;
    bool IsRaycastTarget() const override { return true; }
    void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
};

void PushMouseButton(SDL_Window* window, Uint32 type) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = width / 2;
    event.button.y = height / 2;
    SDL_PushEvent(&event);
}

int RunSmoke(Engine::SdlApplication& app, double seconds) {
    Engine::Node* probeNode = Engine::SceneManager::CreateScene("SmokeProbe").CreateRoot("Probe");
    probeNode->isCanvas = true;
    auto* probe = probeNode->AddComponent<SmokeProbe>();
    // A first scene that loads its own scene in place of all others (the gallery's entry does)
    // would otherwise take the probe with it.
    Engine::SceneManager::DontDestroyOnLoad(probeNode);

    if (!app.RunOneFrame()) return 1;
    if (seconds <= 0) return 0;
    // The time counts from the first presented frame, and the run lasts until a frame has taken
    // the release, so a slow start on a busy machine cannot cut the tap short.
    Uint64 start = SDL_GetTicks64();
    auto elapsed = [&] { return static_cast<double>(SDL_GetTicks64() - start) / 1000.0; };
    bool pressed = false;
    int framesSinceRelease = -1;
    while (app.RunOneFrame()) {
        if (framesSinceRelease >= 0) ++framesSinceRelease;
        if (!pressed && elapsed() >= seconds * 0.4) {
            PushMouseButton(app.Window(), SDL_MOUSEBUTTONDOWN);
            pressed = true;
        } else if (pressed && framesSinceRelease < 0 && elapsed() >= seconds * 0.5) {
            PushMouseButton(app.Window(), SDL_MOUSEBUTTONUP);
            framesSinceRelease = 0;
        }
        if (framesSinceRelease > 0 && elapsed() >= seconds) break;
    }
    // The driver is printed so the smoke test can tell a real window from an offscreen one.
    std::printf("smoke: video driver %s, %llu frames presented, %d tap(s) received\n",
                SDL_GetCurrentVideoDriver(), static_cast<unsigned long long>(app.PresentedFrames()),
                probe->clicks);
    return probe->clicks == 1 && app.PresentedFrames() > 1 ? 0 : 1;
}

// A second window on saves that a game already has open says so on screen and closes, after
// the notice's time or, for the smoke test, after its seconds.
int RunRefused(const PlayOptions& options, const std::string& message) {
    std::fprintf(stderr, "blackjack: %s\n", message.c_str());
    ApplySessionOptions(options.session);
    auto app = Engine::SdlApplication::Create({});
    if (!app) return 1;
    NoticeOverlay::Show(message);
    const Uint64 start = SDL_GetTicks64();
    const double seconds = options.smokeSeconds >= 0 ? options.smokeSeconds : NoticeOverlay::_TIME_SHOWN;
    while (app->RunOneFrame() &&
           Engine::SceneManager::GetSceneByName(NoticeOverlay::_SCENE_NAME) != nullptr &&
           static_cast<double>(SDL_GetTicks64() - start) / 1000.0 < seconds) {
    }
    return 1;
}

int RunPlay(const PlayOptions& options) {
    const DataFolderClaim claim(DataFolderPath(options.session.common));
    if (claim.Refused()) return RunRefused(options, claim.Message());
    // The player's window keeps its drawn pictures for the next start.
    if (options.session.cacheDir.empty())
        Engine::RasterCache::SetFolder(Engine::RasterCache::DefaultFolder());
    ApplySessionOptions(options.session);
    // Built while the renderer starts, so that its pictures decode meanwhile; loaded once the
    // window can show it.
    std::unique_ptr<Engine::Scene> firstScene;
    std::string loadError;
    Engine::SdlApplication::Options window;
    window.windowOpened = [&] {
        try {
            firstScene = Engine::SceneLoader::Load(options.firstScene);
        } catch (const Engine::SceneLoadError& error) {
            loadError = error.what();
        }
    };
    auto app = Engine::SdlApplication::Create(window);
    if (!app) {
        std::fputs(_NO_DISPLAY, stderr);
        return 1;
    }
    if (!firstScene) {
        std::fprintf(stderr, "blackjack: %s\n", loadError.c_str());
        return 1;
    }
    Engine::SceneManager::AddScene(std::move(firstScene), Engine::LoadSceneMode::Single);
    if (options.smokeSeconds >= 0) return RunSmoke(*app, options.smokeSeconds);
    app->Run();
    return 0;
}

// The game and the framework's gallery open the same window, on their own first scenes.
std::function<std::function<int()>(CLI::App&)> WindowCommand(const char* firstScene) {
    return [firstScene](CLI::App& command) {
        auto options = std::make_shared<PlayOptions>();
        options->firstScene = firstScene;
        AddSessionOptions(command, options->session);
        AddSeedOption(command, options->session);
        command
            .add_option(
                "--smoke", options->smokeSeconds,
                "Check the window: run SECONDS, send one tap through its event queue and exit 0 if it "
                "arrived; 0 exits right after the first presented frame")
            ->type_name("SECONDS")
            ->check(OptionChecks::Number(0, OptionChecks::_MAX_SECONDS));
        return [options] { return RunPlay(*options); };
    };
}

const CommandRegistration _registration{{
    "play",
    "Open the game window (the default command)",
    WindowCommand(_FIRST_SCENE),
}};

const CommandRegistration _galleryRegistration{{
    "gallery",
    "Open the window on the scene gallery, the framework's scene stack at work",
    WindowCommand(_GALLERY_SCENE),
}};

}  // namespace

}  // namespace App
