#include "screenkit/ToggleUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

void ToggleUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_content", _content);
    references.Bind("_onPosition", _onPosition);
    references.Bind("_offPosition", _offPosition);
    references.Bind("_icon", _icon);
}

void ToggleUI::UpdateData(bool isOn) {
    // A slide still running would carry the knob to the old state's marker afterwards.
    Engine::Tween::Kill(*this);
    _allowSwitch = true;
    _isOn = isOn;
    _icon->SetPosition((isOn ? _onPosition : _offPosition)->Position());
    ShowCaption();
}

void ToggleUI::Switch() {
    if (!_allowSwitch) return;
    _isOn = !_isOn;
    // Cleared at once rather than when the tween begins on the next frame: a second tap in
    // the same frame must not start a second slide either.
    _allowSwitch = false;
    Engine::Tween::Move(*_icon, (_isOn ? _onPosition : _offPosition)->Position(), _TIME_SWITCH)
        .SetTarget(*this)
        .OnComplete([this] {
            ShowCaption();
            _allowSwitch = true;
            OnSwitchComplete.Raise(_isOn);
        });
}

void ToggleUI::OnPointerClick(Engine::PointerEventData&) {
    Switch();
}

void ToggleUI::ShowCaption() {
    _content->SetText(_isOn ? "On" : "Off");
}

BJ_REGISTER_COMPONENT(ToggleUI);
