#pragma once

#include <string_view>

namespace TarnFramework::Gameplay::GameSystem::Sound {

// A way of playing the game's sounds and music, both named by resource path.
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;

    virtual void PlayOneShot(std::string_view sound) = 0;
    virtual void PlayMusic(std::string_view music) = 0;
    virtual void Pause(std::string_view music) = 0;
    virtual void Resume(std::string_view music) = 0;
    virtual void Stop(std::string_view music) = 0;
    virtual void SetMuteSound(bool isMute) = 0;
    virtual bool IsMuteSound() const = 0;
    virtual void SetMuteBGM(bool isMute) = 0;
    virtual bool IsMuteBGM() const = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Sound
