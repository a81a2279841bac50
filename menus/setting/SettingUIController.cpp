/*
 * Connects the two sound switches and the back button to the sound player and the scene change.
 * Start copies the player's mute flags into the switches, and from then on each finished slide
 * writes its flag back. The switches speak of "on" and the player of "mute", so the value is
 * inverted in both directions.
 */
#include "menus/setting/SettingUIController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "screenkit/SceneName.h"
#include "screenkit/Sound.h"
#include "screenkit/ToggleUI.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Sound::TarnSound2DPlayer;

void SettingUIController::BindReferences(Engine::SceneReferences& references) {
    SceneBase::BindReferences(references);
    references.Bind("_sfxToggle", _sfxToggle);
    references.Bind("_bgmToggle", _bgmToggle);
    references.Bind("_backButton", _backButton);
}

void SettingUIController::Awake() {
    _backButton->onClick.AddListener([this] { OnBackClick(); });
}

void SettingUIController::Start() {
    _sfxToggle->UpdateData(!TarnSound2DPlayer::IsMuteSound());
    _bgmToggle->UpdateData(!TarnSound2DPlayer::IsMuteBGM());
    // The listeners are added after the starting values are set, so nothing raised by that first
    // update can reach the handlers. The tokens are kept because OnDestroy needs them to remove
    // these same listeners.
    _sfxListener = _sfxToggle->OnSwitchComplete.AddListener([this](bool isOn) { OnSFXSwitchComplete(isOn); });
    _bgmListener = _bgmToggle->OnSwitchComplete.AddListener([this](bool isOn) { OnBGMSwitchComplete(isOn); });
    TransitionIn();
}

void SettingUIController::OnDestroy() {
    _sfxToggle->OnSwitchComplete.RemoveListener(_sfxListener);
    _bgmToggle->OnSwitchComplete.RemoveListener(_bgmListener);
}

void SettingUIController::OnSFXSwitchComplete(bool isOn) {
    // The click is requested before the mute flag changes, so it is played under the old setting.
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TarnSound2DPlayer::SetMuteSound(!isOn);
}

void SettingUIController::OnBGMSwitchComplete(bool isOn) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TarnSound2DPlayer::SetMuteBGM(!isOn);
}

void SettingUIController::OnBackClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::MenuScene);
}

BJ_REGISTER_COMPONENT(SettingUIController);
