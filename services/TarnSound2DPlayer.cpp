/*
 * Gives the game static calls that need no manager in hand. Each one fetches the manager through
 * Manager(), tests it for null and passes the call on, so no caller has to care whether the
 * manager exists yet or still exists.
 */
#include "services/TarnSound2DPlayer.h"

#include "services/TarnSound2DManager.h"

namespace TarnFramework::Sound {

Engine::Ref<TarnSound2DManager> TarnSound2DPlayer::_instanceObject;

TarnSound2DManager* TarnSound2DPlayer::Manager() {
    // The cached reference is tested at every call; when it reads empty the singleton is asked
    // again, and its answer may be null.
    if (!_instanceObject) _instanceObject = TarnSound2DManager::Instance();
    return _instanceObject.Get();
}

void TarnSound2DPlayer::PlayOneShot(std::string_view path) {
    if (auto* manager = Manager()) manager->PlaySound(path);
}

void TarnSound2DPlayer::Play(std::string_view path) {
    if (auto* manager = Manager()) manager->PlayBgm(path);
}

void TarnSound2DPlayer::Pause(std::string_view path) {
    if (auto* manager = Manager()) manager->PauseBgm(path);
}

void TarnSound2DPlayer::Resume(std::string_view path) {
    if (auto* manager = Manager()) manager->ResumeBgm(path);
}

void TarnSound2DPlayer::Stop(std::string_view path) {
    if (auto* manager = Manager()) manager->StopBgm(path);
}

void TarnSound2DPlayer::SetMuteSound(bool mute) {
    if (auto* manager = Manager()) manager->SetMuteSound(mute);
}

void TarnSound2DPlayer::SetMuteBGM(bool mute) {
    if (auto* manager = Manager()) manager->SetMuteBGM(mute);
}

// False means either not muted or no manager, so it does not prove that a sound would be heard.
bool TarnSound2DPlayer::IsMuteSound() {
    auto* manager = Manager();
    return manager != nullptr && manager->IsMuteSound();
}

bool TarnSound2DPlayer::IsMuteBGM() {
    auto* manager = Manager();
    return manager != nullptr && manager->IsMuteBGM();
}

// Answers yes or no only; a paused channel gives false here, though GetActiveSound still finds it.
bool TarnSound2DPlayer::GetPlayingAudio(std::string_view path) {
    auto* manager = Manager();
    return manager != nullptr && manager->GetPlayingAudio(path) != nullptr;
}

Engine::AudioSource* TarnSound2DPlayer::GetActiveSound(std::string_view path) {
    auto* manager = Manager();
    return manager != nullptr ? manager->GetActiveAudio(path) : nullptr;
}

}  // namespace TarnFramework::Sound
