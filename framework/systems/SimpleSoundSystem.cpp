/*
 * Forwards each sound and music call to the static TarnSound2DPlayer and returns its answers
 * unchanged. The object holds no state of its own, so all instances act on the same player and
 * share its mute switches.
 */
#include "framework/systems/SimpleSoundSystem.h"

#include "services/TarnSound2DPlayer.h"

namespace TarnFramework::Gameplay::GameSystem::Sound {

using TarnFramework::Sound::TarnSound2DPlayer;

void SimpleSoundSystem::PlayOneShot(std::string_view sound) {
    TarnSound2DPlayer::PlayOneShot(sound);
}

// Music goes to the player's Play, not to its PlayOneShot.
void SimpleSoundSystem::PlayMusic(std::string_view music) {
    TarnSound2DPlayer::Play(music);
}

void SimpleSoundSystem::Pause(std::string_view music) {
    TarnSound2DPlayer::Pause(music);
}

void SimpleSoundSystem::Resume(std::string_view music) {
    TarnSound2DPlayer::Resume(music);
}

void SimpleSoundSystem::Stop(std::string_view music) {
    TarnSound2DPlayer::Stop(music);
}

void SimpleSoundSystem::SetMuteSound(bool isMute) {
    TarnSound2DPlayer::SetMuteSound(isMute);
}

bool SimpleSoundSystem::IsMuteSound() const {
    return TarnSound2DPlayer::IsMuteSound();
}

void SimpleSoundSystem::SetMuteBGM(bool isMute) {
    TarnSound2DPlayer::SetMuteBGM(isMute);
}

bool SimpleSoundSystem::IsMuteBGM() const {
    return TarnSound2DPlayer::IsMuteBGM();
}

bool SimpleSoundSystem::GetPlayingAudio(std::string_view sound) const {
    return TarnSound2DPlayer::GetPlayingAudio(sound);
}

// The raw pointer comes straight from the player; nothing here keeps the source alive or checks it
// for null.
Engine::AudioSource* SimpleSoundSystem::GetActiveSound(std::string_view sound) const {
    return TarnSound2DPlayer::GetActiveSound(sound);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Sound
