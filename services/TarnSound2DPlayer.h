#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace TarnFramework::Sound {

class TarnSound2DManager;

// What the game calls to make a sound. Each call goes to the sound manager, created on the
// first call; once the manager has been destroyed (at shutdown) the calls do nothing and every
// query reads false / none.
//
//     TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);   // an effect
//     TarnSound2DPlayer::Play(Constant::Sound::BGM);                  // looping music
class TarnSound2DPlayer {
public:
    static void PlayOneShot(std::string_view path);
    static void Play(std::string_view path);
    static void Pause(std::string_view path);
    static void Resume(std::string_view path);
    static void Stop(std::string_view path);
    static void SetMuteSound(bool mute);
    static void SetMuteBGM(bool mute);
    static bool IsMuteSound();
    static bool IsMuteBGM();
    // A channel of that path is playing.
    static bool GetPlayingAudio(std::string_view path);
    static Engine::AudioSource* GetActiveSound(std::string_view path);

    static TarnSound2DManager* Manager();

private:
    static Engine::Ref<TarnSound2DManager> _instanceObject;
};

}  // namespace TarnFramework::Sound
