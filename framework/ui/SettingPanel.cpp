/*
 * Shows a menu whose sound switch acts at once and whose other buttons close it with an action.
 * Awake reads the sound state from the director, so the sound system must exist by then. The
 * switch is two nodes, one visible at a time, that share one handler; the action buttons pass
 * through OnClose and Choose to the stored callback.
 */
#include "framework/ui/SettingPanel.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"
#include "framework/systems/GameDirector.h"

namespace TarnFramework::UI::Setting {

BJ_REGISTER_COMPONENT(SettingPanel);

using Gameplay::GameDirector;

void SettingPanel::BindReferences(Engine::SceneReferences& references) {
    BindPanel(references);
    references.Bind("_title", _title);
    references.Bind("_buttonSoundOn", _buttonSoundOn);
    references.Bind("_buttonSoundOff", _buttonSoundOff);
    references.BindOptional("_buttonTutorial", _buttonTutorial);
    references.BindOptional("_buttonReplay", _buttonReplay);
    references.BindOptional("_buttonMainMenu", _buttonMainMenu);
    references.BindOptional("_buttonResume", _buttonResume);
}

void SettingPanel::Awake() {
    BasePanel::Awake();
    // Called without an argument, this reads the state of the effects; OnSound passes one to set
    // it.
    const bool on = GameDirector::Sound()->EnableCurrentActiveSound();
    _buttonSoundOn->SetActive(on);
    _buttonSoundOff->SetActive(!on);
    OnClick(_buttonSoundOn, [this] { OnSound(); });
    OnClick(_buttonSoundOff, [this] { OnSound(); });
    OnClick(_buttonTutorial, [this] { OnTutorial(); });
    OnClick(_buttonReplay, [this] { OnReplay(); });
    OnClick(_buttonMainMenu, [this] { OnMainMenu(); });
    OnClick(_buttonResume, [this] { OnResume(); });
}

void SettingPanel::Setup(ActionCallback onAction) {
    _onAction = std::move(onAction);
}

void SettingPanel::SetTitle(const std::string& title) {
    _title->SetText(title);
}

void SettingPanel::OnSound() {
    const auto& sound = GameDirector::Sound();
    // The old state is read once, before anything changes, and its opposite goes to the buttons,
    // the music and the effects. If effects are on and music is off, the first click turns both
    // off and the next turns both on.
    const bool enabled = sound->EnableCurrentActiveSound();
    _buttonSoundOn->SetActive(!enabled);
    _buttonSoundOff->SetActive(enabled);
    sound->EnableCurrentActiveBGM(!enabled);
    sound->EnableCurrentActiveSound(!enabled);
}

void SettingPanel::OnClose(SettingActionType actionIndex) {
    Choose([this, actionIndex] {
        // _onAction is looked up when the fade ends, so a Setup made during the fade-out decides
        // who hears the action.
        if (_onAction) _onAction(actionIndex);
    });
}

}  // namespace TarnFramework::UI::Setting
