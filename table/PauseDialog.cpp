/*
 * Connects the pause menu to the sound player, the round history and the house rules. Awake wires
 * the four buttons, while the two switches get their listeners in the first Show. On later
 * showings the switches are set again from the sound player's mute state, so they follow changes
 * made elsewhere. History and rules are read at the click, which keeps their text current with the
 * table being played.
 */
#include "table/PauseDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "profile/GameDataManager.h"
#include "profile/RoundHistory.h"
#include "rules/controller/HouseRules.h"
#include "screenkit/TextDialog.h"
#include "screenkit/ToggleUI.h"
#include "screenkit/Utilities.h"
#include "services/TarnSound2DPlayer.h"
#include "table/MainGameUI.h"

using TarnFramework::Sound::TarnSound2DPlayer;

void PauseDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_sfxToggle", _sfxToggle);
    references.Bind("_bgmToggle", _bgmToggle);
    references.Bind("_continueButton", _continueButton);
    references.Bind("_leaveButton", _leaveButton);
    references.Bind("_historyButton", _historyButton);
    references.Bind("_rulesButton", _rulesButton);
    references.Bind("_textDialog", _textDialog);
    references.Bind("_mainGameUI", _mainGameUI);
}

void PauseDialog::Awake() {
    OnClick(_continueButton, [this] { OnContinueClick(); });
    OnClick(_leaveButton, [this] { OnLeaveGameClick(); });
    OnClick(_historyButton, [this] { OnHistoryClick(); });
    OnClick(_rulesButton, [this] { OnRulesClick(); });
}

void PauseDialog::Show(std::function<void()> showComplete) {
    // Subscribing on every showing would click and switch once per showing.
    if (!_initialized) {
        _sfxListener = _sfxToggle->OnSwitchComplete.AddListener([this](bool isOn) { OnSoundSwitch(isOn); });
        _bgmListener = _bgmToggle->OnSwitchComplete.AddListener([this](bool isOn) { OnMusicSwitch(isOn); });
        _initialized = true;
    }
    // The player stores "muted" and the switch shows "on", so the value is negated here and again
    // in the two switch handlers; change one side and the switch works backwards.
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

void PauseDialog::OnHistoryClick() {
    PlayClick();
    _textDialog->ShowText("Last hands", RoundHistory::Page(_mainGameUI->History().Rounds()));
}

void PauseDialog::OnRulesClick() {
    PlayClick();
    // The limits come from the table now current, so nothing is cached between showings. Only a
    // Max above 0 is converted to a coin text.
    const TableSettingData& table = GameDataManager::Instance().CurrentTable();
    _textDialog->ShowText("House rules",
                          HouseRules::Paragraphs(Utilities::ConvertCoin(table.Min),
                                                 table.Max > 0 ? Utilities::ConvertCoin(table.Max) : ""));
}

void PauseDialog::OnDestroy() {
    // A dialog that was never shown has no listeners to remove. Otherwise they must go, because
    // both lambdas hold this dialog's pointer.
    if (!_initialized) return;
    _sfxToggle->OnSwitchComplete.RemoveListener(_sfxListener);
    _bgmToggle->OnSwitchComplete.RemoveListener(_bgmListener);
}

BJ_REGISTER_COMPONENT(PauseDialog);
