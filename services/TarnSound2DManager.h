#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "services/MonoSingleton.h"

namespace TarnFramework::Sound {

// Owns the game's audio: one source on its own node for every effect (fire and forget, many
// at once) and a pool of music channels, child nodes named after the clip path they last got.
// The two mute flags live in the settings store under "MuteSound" and "MuteBg" (1 = muted),
// read once when the manager is created and written at every change.
//
// Channels are never given back: a stopped channel stays active under its path (the game plays
// one track for the whole run and never stops it).
class TarnSound2DManager : public Singleton::MonoSingleton<TarnSound2DManager> {
public:
    static constexpr std::string_view CLASS_NAME = "TarnSound2DManager";
    static constexpr std::string_view KEY_MUTE_SOUND = "MuteSound";
    static constexpr std::string_view KEY_MUTE_BGM = "MuteBg";
    static constexpr std::size_t PoolCapacity = 10;

    void Awake() override;

    void PlaySound(std::string_view path);
    void PlayBgm(std::string_view path);
    void PauseBgm(std::string_view path);
    void ResumeBgm(std::string_view path);
    void StopBgm(std::string_view path);
    void SetMuteSound(bool mute);
    void SetMuteBGM(bool mute);
    bool IsMuteSound() const { return _isMuteSound; }
    bool IsMuteBGM() const { return _isMuteBGM; }

    // The first active channel named `path`, or none.
    Engine::AudioSource* GetActiveAudio(std::string_view path) const;
    // That channel when it is playing (a paused one is not), or none.
    Engine::AudioSource* GetPlayingAudio(std::string_view path) const;

    // Every music channel made so far, in creation order.
    const std::vector<Engine::Ref<Engine::AudioSource>>& Channels() const { return _soundObjectPools; }

private:
    Engine::AudioSource* GetUnuseAudio();
    Engine::AudioSource* CreateAudio();

    std::vector<Engine::Ref<Engine::AudioSource>> _soundObjectPools;
    bool _isMuteSound = false;
    bool _isMuteBGM = false;
};

}  // namespace TarnFramework::Sound
