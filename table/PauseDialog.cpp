#include "table/PauseDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "screenkit/ToggleUI.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Sound::TarnSound2DPlayer;

void PauseDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_sfxToggle", _sfxToggle);
    references.Bind("_bgmToggle", _bgmToggle);
    references.Bind("_continueButton", _continueButton);
    references.Bind("_leaveButton", _leaveButton);
}

void PauseDialog::Awake() {
    OnClick(_continueButton, [this] { OnContinueClick(); });
    OnClick(_leaveButton, [this] { OnLeaveGameClick(); });
}

void PauseDialog::Show(std::function<void()> showComplete) {
    // Subscribing on every showing would click and switch once per showing.
    if (!_initialized) {
        _sfxListener = _sfxToggle->OnSwitchComplete.AddListener([this](bool isOn) { OnSoundSwitch(isOn); });
        _bgmListener = _bgmToggle->OnSwitchComplete.AddListener([this](bool isOn) { OnMusicSwitch(isOn); });
        _initialized = true;
    }
    _sfxToggle->UpdateData(!TarnSound2DPlayer::IsMuteSound());
    _bgmToggle->UpdateData(!TarnSound2DPlayer::IsMuteBGM());
    BaseDialog::Show(std::move(showComplete));
}

void PauseDialog::OnSoundSwitch(bool isOn) {
    PlayClick();
    TarnSound2DPlayer::SetMuteSound(!isOn);
}

void PauseDialog::OnMusicSwitch(bool isOn) {
    PlayClick();
    TarnSound2DPlayer::SetMuteBGM(!isOn);
}

void PauseDialog::OnContinueClick() {
    PlayClick();
    Hide();
}

void PauseDialog::OnLeaveGameClick() {
    PlayClick();
    Hide();
}

void PauseDialog::OnDestroy() {
    if (!_initialized) return;
    _sfxToggle->OnSwitchComplete.RemoveListener(_sfxListener);
    _bgmToggle->OnSwitchComplete.RemoveListener(_bgmListener);
}

BJ_REGISTER_COMPONENT(PauseDialog);
