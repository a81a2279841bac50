/*
 * Declares a stateless implementation of ISoundSystem that adds two lookups of its own to the
 * interface.
 */
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "framework/systems/ISoundSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Sound {

// The default implementation: the framework's 2D sound player.
class SimpleSoundSystem : public ISoundSystem {
public:
    void PlayOneShot(std::string_view sound) override;
    void PlayMusic(std::string_view music) override;
    void Pause(std::string_view music) override;
    void Resume(std::string_view music) override;
    void Stop(std::string_view music) override;
    void SetMuteSound(bool isMute) override;
    bool IsMuteSound() const override;
    void SetMuteBGM(bool isMute) override;
    bool IsMuteBGM() const override;

    // These two are not part of ISoundSystem, so code that holds only the interface, as
    // SoundSystem does, needs the concrete type to reach them.
    bool GetPlayingAudio(std::string_view sound) const;
    Engine::AudioSource* GetActiveSound(std::string_view sound) const;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Sound
