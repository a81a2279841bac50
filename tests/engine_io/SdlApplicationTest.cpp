/*
 * Runs the SDL backend on SDL's dummy video and audio drivers and checks how window, app, key and
 * mouse events reach the engine. A test pushes events into SDL's queue, calls RunOneFrame, which
 * takes them from there, and then looks at FrameLoop, Time, the count of presented frames or the
 * components that were called. The fixture has already run one frame when its tests begin. Engine
 * state is process-wide, so the application is destroyed and FrameLoop reset after each test.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/SdlApplication.h"
#include "engine/display/Screen.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

// Keeps what the engine calls on it, in order, so tests can compare whole sequences and notice
// extra calls.
class FocusRecorder : public Component {
public:
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    void OnBackKey() override { ++backKeys; }
    void OnKeyDown(Key key) override { keys.push_back(key); }
    std::vector<bool> focus;
    int backKeys = 0;
    std::vector<Key> keys;
};

// The window ID ties the event to the given window, as in SDL's own window events. SDL_PushEvent
// copies the event into the queue, so the local may go out of scope.
void PushWindowEvent(SDL_Window* window, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

void PushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// The real backend on SDL's dummy video driver: the events a window or a phone sends
// arrive through SDL's own queue.
class SdlBackend : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrameLoop::Reset();
        // SDL reads the driver variables when it is initialised, so they are set before Create.
        _app = SdlApplication::Create({});
        ASSERT_NE(_app, nullptr) << SDL_GetError();
        _recorder = SceneManager::CreateScene("Probe").CreateRoot("Probe")->AddComponent<FocusRecorder>();
        ASSERT_TRUE(_app->RunOneFrame());
    }
    void TearDown() override {
        _app.reset();
        FrameLoop::Reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }
    std::unique_ptr<SdlApplication> _app;
    FocusRecorder* _recorder = nullptr;
};

// Both ways out of sight are checked alike. The frame after the event marks the engine suspended,
// three more still return true but leave clock, frame count and presented frames as they were, and
// the frame after the return event moves the clock and presents once.
TEST_F(SdlBackend, TheBackgroundOrAMinimisedWindowSuspendsGameTime) {
    const struct {
        const char* what;
        void (*send)(SDL_Window*);
        void (*back)(SDL_Window*);
    } cases[] = {
        {"background", [](SDL_Window*) { PushEvent(SDL_APP_WILLENTERBACKGROUND); },
         [](SDL_Window*) { PushEvent(SDL_APP_DIDENTERFOREGROUND); }},
        {"minimised", [](SDL_Window* w) { PushWindowEvent(w, SDL_WINDOWEVENT_MINIMIZED); },
         [](SDL_Window* w) { PushWindowEvent(w, SDL_WINDOWEVENT_RESTORED); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.send(_app->Window());
        ASSERT_TRUE(_app->RunOneFrame());
        EXPECT_TRUE(FrameLoop::ApplicationSuspended());
        const double frozen = Time::TimeSinceStart();
        const long long frames = Time::FrameCount();
        const std::uint64_t presented = _app->PresentedFrames();
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(_app->RunOneFrame());
        // Exact equality on a double is meant: the clock must not have advanced at all.
        EXPECT_EQ(Time::TimeSinceStart(), frozen);
        EXPECT_EQ(Time::FrameCount(), frames);
        EXPECT_EQ(_app->PresentedFrames(), presented);  // nothing drawn out of sight

        c.back(_app->Window());
        ASSERT_TRUE(_app->RunOneFrame());
        EXPECT_FALSE(FrameLoop::ApplicationSuspended());
        EXPECT_GT(Time::TimeSinceStart(), frozen);
        EXPECT_EQ(_app->PresentedFrames(), presented + 1);
    }
}

// A frame that would show what the window shows already is left undrawn; a change draws the
// next one, and so does a window event after which what the window showed may be gone.
TEST_F(SdlBackend, OnlyAChangedPictureOrAWindowEventIsPresented) {
    Node* canvas = SceneManager::CreateScene("Boxes").CreateRoot("Canvas");
    canvas->isCanvas = true;
    Node* box = canvas->CreateChild("Box");
    box->size = {100, 100};
    box->AddComponent<Image>();
    SDL_Window* window = _app->Window();
    // The first case has an empty cause because the box added above is itself the change, so it
    // must stay first. Later cases begin with the settled picture the previous one left.
    const struct {
        const char* what;
        std::function<void()> cause;
    } cases[] = {
        {"a new box", [] {}},
        {"moved", [box] { box->localPosition.x += 10; }},
        {"uncovered", [window] { PushWindowEvent(window, SDL_WINDOWEVENT_EXPOSED); }},
        {"resized", [window] { PushWindowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED); }},
        {"focused", [window] { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED); }},
        {"left", [window] { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST); }},
        {"back from the background", [] { PushEvent(SDL_APP_DIDENTERFOREGROUND); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t presented = _app->PresentedFrames();
        c.cause();
        ASSERT_TRUE(_app->RunOneFrame());
        EXPECT_EQ(_app->PresentedFrames(), presented + 1);
        // With no new cause, two more frames must add nothing: one event gives one drawing, not a
        // run of them.
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(_app->RunOneFrame());
        EXPECT_EQ(_app->PresentedFrames(), presented + 1);
    }
}

// done refers to the caller's variable across the suspension, so that variable must live until the
// routine ends.
Routine WaitThenSet(float seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

// With nothing to draw, frames come at a routine's time instead of sixty times a second, and
// game time keeps up with the time slept.
// The audio output opens at the frame after the first presented one (the fixture has run the
// first); a track started before then plays from there on.
TEST_F(SdlBackend, TheAudioOutputOpensAfterTheFirstFrameAndPlaysWhatWasAskedForBefore) {
    EngineIoTest::TempFolder files;
    const AudioClip music("Music", files.Write("Music.wav", EngineIoTest::SilentWav(2.0, 22050)));
    // Asked for while the output is closed: Play still hands out a voice other than 0, and the
    // voice counts as playing while it waits.
    const VoiceId voice = AudioDevice::Current().Play(music, /*loop=*/true, 1.0f, false);
    ASSERT_NE(voice, 0u);
    // Mix_QuerySpec returns how many times the device was opened, so 0 means not open yet.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(AudioDevice::Current().IsPlaying(voice));

    ASSERT_TRUE(_app->RunOneFrame());
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(AudioDevice::Current().IsPlaying(voice));
    // Stops the looping track while its clip and file still exist; the mixer must fall silent
    // without another frame.
    AudioDevice::Current().Stop(voice);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlBackend, AnIdleWindowSleepsUntilItsNextRoutine) {
    bool done = false;
    (void)RoutineScheduler::Start(*_recorder, WaitThenSet(0.3f, done));
    // The cap of 60 ends the loop with a failed check if the routine does not resume.
    int frames = 0;
    while (!done && frames < 60) {
        ASSERT_TRUE(_app->RunOneFrame());
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_LE(frames, 8);  // 18 at sixty frames a second
}

TEST_F(SdlBackend, FocusEscapeAndQuitReachTheGame) {
    // The events wait in the queue and one frame handles them in order, so losing and regaining
    // focus are reported separately and not merged into the final state.
    PushWindowEvent(_app->Window(), SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(_app->Window(), SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    key.key.repeat = 1;  // a held key is one back press
    SDL_PushEvent(&key);
    ASSERT_TRUE(_app->RunOneFrame());
    EXPECT_EQ(_recorder->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(_recorder->backKeys, 1);
    EXPECT_FALSE(FrameLoop::ApplicationSuspended());

    PushEvent(SDL_QUIT);
    // False is how RunOneFrame says that the application is to end.
    EXPECT_FALSE(_app->RunOneFrame());
}

// The window's pointer goes through the same routing, in the same deferral, as the headless one:
// a click listener may destroy its button under the listener after it.
TEST_F(SdlBackend, AClickListenerMayDestroyItsButton) {
    Node* canvas = SceneManager::CreateScene("Buttons").CreateRoot("Canvas");
    canvas->isCanvas = true;
    Node* node = canvas->CreateChild("Close");
    node->size = {400, 400};
    node->AddComponent<Image>();
    auto* button = node->AddComponent<Button>();
    std::vector<std::string> calls;
    // Destroys the node while the click is still being delivered. The second listener must run all
    // the same, and the node is gone from the scene once the frame is over.
    button->onClick.AddListener([&calls, node] {
        node->Destroy();
        calls.push_back("closed");
    });
    button->onClick.AddListener([&calls] { calls.push_back("second"); });
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_app->Window(), &width, &height);
    // A click is a press and a release at the same point; both are queued before one frame. The
    // window's centre is used, which the button must cover.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event press{};
        press.type = type;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = width / 2;
        press.button.y = height / 2;
        SDL_PushEvent(&press);
    }
    ASSERT_TRUE(_app->RunOneFrame());
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "second"}));
    EXPECT_EQ(SceneManager::FindNode("Canvas/Close"), nullptr);
}

TEST_F(SdlBackend, KeysArriveByTheCharacterTheyTypeWithoutRepeatsOrDesktopShortcuts) {
    // An empty keys list means that nothing may arrive. SDL's keycode for a letter stays the same
    // with Shift or Caps Lock, so those cases give the plain key; Control, Alt and the system key
    // suppress it, while Num Lock does not.
    const struct {
        const char* what;
        SDL_Keycode sym;
        Uint16 mod;
        Uint8 repeat;
        std::vector<Key> keys;
    } cases[] = {
        {"a letter", SDLK_h, KMOD_NONE, 0, {Key::H}},
        {"a capital", SDLK_s, KMOD_LSHIFT, 0, {Key::S}},
        {"with caps lock", SDLK_d, KMOD_CAPS, 0, {Key::D}},
        {"space", SDLK_SPACE, KMOD_NONE, 0, {Key::Space}},
        {"return", SDLK_RETURN, KMOD_NONE, 0, {Key::Enter}},
        {"the keypad's enter", SDLK_KP_ENTER, KMOD_NUM, 0, {Key::Enter}},
        {"held down", SDLK_h, KMOD_NONE, 1, {}},
        {"with control", SDLK_s, KMOD_LCTRL, 0, {}},
        {"with alt", SDLK_h, KMOD_RALT, 0, {}},
        {"with the system key", SDLK_d, KMOD_LGUI, 0, {}},
        {"a digit", SDLK_1, KMOD_NONE, 0, {}},
        {"escape, which is the back key", SDLK_ESCAPE, KMOD_NONE, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _recorder->keys.clear();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.sym;
        key.key.keysym.mod = c.mod;
        key.key.repeat = c.repeat;
        SDL_PushEvent(&key);
        // The same event goes out again as the release, which must add no key.
        key.type = SDL_KEYUP;
        SDL_PushEvent(&key);
        ASSERT_TRUE(_app->RunOneFrame());
        EXPECT_EQ(_recorder->keys, c.keys);
    }
    // Counted over the whole table: the Escape case is the single back press.
    EXPECT_EQ(_recorder->backKeys, 1);
}

// A host builds its first scene while the renderer starts: the screen's size and the scene
// files are already those the running window uses.
TEST(SdlBackendStart, TheWindowOpenedHookSeesTheScreenAndTheAssets) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineIoTest::TempFolder assets;
    Resources::SetAssetsDir(assets.Path());
    // This resolver and the 1 x 1 screen are wrong on purpose. The hook sees the right values only
    // if Create sets both before it calls windowOpened.
    SceneLoader::SetPathResolver(
        [](std::string_view relative) { return std::filesystem::path("/elsewhere") / relative; });
    Screen::SetSize(1, 1);
    int calls = 0;
    int width = 0;
    int height = 0;
    std::filesystem::path scenes;
    SdlApplication::Options options;
    options.windowOpened = [&] {
        ++calls;
        width = Screen::Width();
        height = Screen::Height();
        scenes = SceneLoader::Resolve("Scenes/MenuScene.json");
    };
    auto app = SdlApplication::Create(options);
    ASSERT_NE(app, nullptr) << SDL_GetError();
    EXPECT_EQ(calls, 1);
    // The size seen in the hook must be the final one; the check for more than 1 rules out the
    // value set above.
    EXPECT_EQ(width, Screen::Width());
    EXPECT_EQ(height, Screen::Height());
    EXPECT_GT(width, 1);
    EXPECT_EQ(scenes, assets.Path() / "Scenes/MenuScene.json");
    app.reset();
    FrameLoop::Reset();
    Resources::SetAssetsDir({});
    ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace Engine
