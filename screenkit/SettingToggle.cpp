/*
 * Keeps a ToggleUI and one stored choice in step. Enabling the component loads the choice into the
 * switch, and the switch's completion event saves the new one under the same key.
 */
#include "screenkit/SettingToggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "profile/SwitchSetting.h"
#include "screenkit/Sound.h"
#include "screenkit/ToggleUI.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Sound::TarnSound2DPlayer;

void SettingToggle::BindReferences(Engine::SceneReferences& references) {
    references.Bind("key", _key);
    references.Bind("_toggle", _toggle);
    references.BindOptional("_infoButton", _infoButton);
    references.BindOptional("_info", _info);
}

void SettingToggle::Awake() {
    // The token is kept so that OnDestroy can remove this listener, which captures `this` and must
    // not be called after the component is gone.
    _listener = _toggle->OnSwitchComplete.AddListener([this](bool isOn) { OnSwitchComplete(isOn); });
    // Both references are optional, and the button is wired only when there is also a note to
    // toggle.
    if (_infoButton != nullptr && _info != nullptr) {
        _infoButton->onClick.AddListener([this] {
            TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
            _info->SetActive(!_info->ActiveSelf());
        });
    }
}

// UpdateData places the knob without raising OnSwitchComplete itself, so loading the choice does
// not save it again.
void SettingToggle::OnEnable() {
    // The other screen showing the same choice may have changed it meanwhile.
    _toggle->UpdateData(SwitchSetting::Load(_key));
}

void SettingToggle::OnDestroy() {
    _toggle->OnSwitchComplete.RemoveListener(_listener);
}

// Runs when the slide ends, not at the tap, so the click sound and the save come together after
// the knob has arrived.
void SettingToggle::OnSwitchComplete(bool isOn) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    SwitchSetting::Save(_key, isOn);
}

BJ_REGISTER_COMPONENT(SettingToggle);
