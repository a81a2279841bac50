#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/DataFolder.h"
#include "framework/systems/ISoundSystem.h"

namespace FrameworkUiTest {

// Remembers what it was asked to play and its two mute switches.
class RecordingSound : public TarnFramework::Gameplay::GameSystem::Sound::ISoundSystem {
public:
    static inline std::vector<std::string> shots;
    static inline bool muteSound = false;
    static inline bool muteMusic = false;

    void PlayOneShot(std::string_view sound) override { shots.emplace_back(sound); }
    void PlayMusic(std::string_view) override {}
    void Pause(std::string_view) override {}
    void Resume(std::string_view) override {}
    void Stop(std::string_view) override {}
    void SetMuteSound(bool isMute) override { muteSound = isMute; }
    bool IsMuteSound() const override { return muteSound; }
    void SetMuteBGM(bool isMute) override { muteMusic = isMute; }
    bool IsMuteBGM() const override { return muteMusic; }
};

// The headless backend at the reference canvas's size (canvas units are pixels), a recording
// sound system in the director, no singletons left over and the log's warnings captured.
class UiFixture : public ::testing::Test {
protected:
    UiFixture();
    ~UiFixture() override;

    // Loads a layout text as the only scene; runs no frame.
    void LoadLayout(std::string_view layout);
    Engine::Node* Find(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        return Find(path)->GetComponent<T>();
    }
    // Runs frames until `seconds` of game time have passed since the fixture began.
    void AdvanceTo(double seconds);
    double Now() const;
    void PressNode(std::string_view path);
    void ReleaseNode(std::string_view path);

    std::vector<std::string> warnings;
    std::vector<std::string> infos;
    std::unique_ptr<Engine::ScopedDataFolder> folder;
    Engine::HeadlessApp app;
};

}  // namespace FrameworkUiTest
