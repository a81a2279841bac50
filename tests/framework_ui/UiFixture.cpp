/*
 * Brings up a headless app for one UI test, lets the test load a layout and press or release
 * nodes, and steps game time frame by frame. The singletons, the log sink and the recording
 * sound's statics outlive a single fixture, so the constructor resets them before the test body
 * runs. Input goes through Find, so a path that names no node ends the test with an exception.
 */
#include "UiFixture.h"

#include <stdexcept>
#include <string>

#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/MemoryDataFolder.h"
#include "framework/systems/GameDirector.h"
#include "services/SingletonRegistry.h"

namespace FrameworkUiTest {

using TarnFramework::Gameplay::GameDirector;

UiFixture::UiFixture()
    : folder(std::make_unique<Engine::ScopedDataFolder>(std::make_shared<Engine::MemoryDataFolder>())),
      app(768, 1366) {
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    // The sink captures this, so the destructor has to replace it before the two vectors are
    // destroyed.
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        if (level >= Engine::LogLevel::Warning) warnings.emplace_back(line);
        if (level == Engine::LogLevel::Info) infos.emplace_back(line);
    });
    RecordingSound::shots.clear();
    RecordingSound::muteSound = false;
    RecordingSound::muteMusic = false;
    auto sound = std::make_shared<GameDirector::SoundSystem>();
    sound->Add<RecordingSound>();
    GameDirector::SetSoundSystem(sound);
}

UiFixture::~UiFixture() {
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Log::SetSink({});
}

void UiFixture::LoadLayout(std::string_view layout) {
    Engine::SceneManager::AddScene(Engine::SceneLoader::LoadFromText(layout, "Fixture"),
                                   Engine::LoadSceneMode::Single);
}

Engine::Node* UiFixture::Find(std::string_view path) const {
    Engine::Node* node = app.FindNode(path);
    if (!node) throw std::runtime_error("no node " + std::string(path));
    return node;
}

void UiFixture::AdvanceTo(double seconds) {
    // Half a frame of slack absorbs rounding in the summed time. With frames of length F, asking
    // for 2F runs at 0 and at F (1.5F < 2F) and stops at 2F, even if the sum falls slightly short.
    while (Engine::Time::TimeSinceStart() + Engine::HeadlessApp::FrameSeconds / 2 < seconds)
        app.RunOneFrame();
}

double UiFixture::Now() const {
    return Engine::Time::TimeSinceStart();
}

void UiFixture::PressNode(std::string_view path) {
    app.Press(Engine::RectTransformUtility::ScreenCenterOf(*Find(path)));
}

void UiFixture::ReleaseNode(std::string_view path) {
    app.Release(Engine::RectTransformUtility::ScreenCenterOf(*Find(path)));
}

}  // namespace FrameworkUiTest
