/*
 * Routes sound calls to the registered implementations. Playback and the enable switches ask for
 * the active one afresh at each call, so a change of active implementation takes effect at the
 * next call, while the mute calls loop over the whole registry.
 */
#include "framework/systems/SoundSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Sound {

void SoundSystem::PlayOneShot(std::string_view sound) const {
    if (auto system = Active()) system->PlayOneShot(sound);
}

void SoundSystem::PlayMusic(std::string_view music) const {
    if (auto system = Active()) system->PlayMusic(music);
}

void SoundSystem::Pause(std::string_view music) const {
    if (auto system = Active()) system->Pause(music);
}

void SoundSystem::Resume(std::string_view music) const {
    if (auto system = Active()) system->Resume(music);
}

void SoundSystem::Stop(std::string_view music) const {
    if (auto system = Active()) system->Stop(music);
}

// Enabled is the reverse of muted. False means either muted or no active implementation, and the
// caller cannot tell which.
bool SoundSystem::EnableCurrentActiveSound() const {
    auto system = Active();
    return system != nullptr && !system->IsMuteSound();
}

void SoundSystem::EnableCurrentActiveSound(bool enable) const {
    if (auto system = Active()) system->SetMuteSound(!enable);
}

bool SoundSystem::EnableCurrentActiveBGM() const {
    auto system = Active();
    return system != nullptr && !system->IsMuteBGM();
}

void SoundSystem::EnableCurrentActiveBGM(bool enable) const {
    if (auto system = Active()) system->SetMuteBGM(!enable);
}

// With none registered the loop does nothing, and the value is not kept here for implementations
// added later.
void SoundSystem::SetMuteSound(bool isMute) const {
    for (const auto& [key, system] : Registered()) system->SetMuteSound(isMute);
}

void SoundSystem::SetMuteBGM(bool isMute) const {
    for (const auto& [key, system] : Registered()) system->SetMuteBGM(isMute);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Sound
