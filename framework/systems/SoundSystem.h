#pragma once

#include <string_view>

#include "framework/systems/IBaseGameSystem.h"
#include "framework/systems/ISoundSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Sound {

// Playback and the two enable switches go to the active implementation (nothing without one);
// the mute operations go to every registered one, so that they all keep the same mute state.
class SoundSystem : public IBaseGameSystem<ISoundSystem> {
public:
    void PlayOneShot(std::string_view sound) const;
    void PlayMusic(std::string_view music) const;
    void Pause(std::string_view music) const;
    void Resume(std::string_view music) const;
    void Stop(std::string_view music) const;

    bool EnableCurrentActiveSound() const;
    void EnableCurrentActiveSound(bool enable) const;
    bool EnableCurrentActiveBGM() const;
    void EnableCurrentActiveBGM(bool enable) const;

    // An active implementation removed while others remain is no longer registered and keeps
    // its own mute state.
    void SetMuteSound(bool isMute) const;
    void SetMuteBGM(bool isMute) const;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Sound
