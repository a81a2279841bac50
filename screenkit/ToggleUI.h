#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine

// A two-state switch whose knob slides between two markers. A tap on the switch flips it; the
// caption and the event follow only when the slide has ended, and taps during the slide are
// ignored, so a quick double tap makes one change. Shared by the settings screen and the
// table's pause dialog.
//
// Layout: the component sits on the switch's track (a raycast target); references "_content"
// (the "On"/"Off" label), "_onPosition" and "_offPosition" (where the knob rests), "_icon" (the knob).
class ToggleUI : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static constexpr float _TIME_SWITCH = 0.25f;  // seconds of the knob's slide

    // Raised when a slide has finished, with the new state.
    Engine::Event<bool> OnSwitchComplete;

    void BindReferences(Engine::SceneReferences& references) override;

    // Sets the state at once, without a slide and without raising the event.
    void UpdateData(bool isOn);
    // Flips the state with a slide; ignored while a slide runs.
    void Switch();

    bool IsOn() const { return _isOn; }
    bool AllowSwitch() const { return _allowSwitch; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    void ShowCaption();

    Engine::Label* _content = nullptr;
    Engine::Node* _onPosition = nullptr;
    Engine::Node* _offPosition = nullptr;
    Engine::Node* _icon = nullptr;
    bool _isOn = false;
    bool _allowSwitch = true;
};
