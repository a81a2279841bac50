/*
 * Flips a boolean on a click and keeps two optional nodes active or inactive to match it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    // The value and the nodes are updated before the event, so listeners already see the new
    // state.
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::SetGraphics(Node* graphic, Node* offGraphic) {
    _graphic = graphic;
    _offGraphic = offGraphic;
    ShowState();
}

// Binding fills the value and references without touching the nodes, so they are matched here.
void Toggle::Awake() {
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowState() {
    if (Node* on = _graphic.Get()) on->SetActive(_isOn);
    if (Node* off = _offGraphic.Get()) off->SetActive(!_isOn);
}

void Toggle::BindReferences(SceneReferences& references) {
    Selectable::BindReferences(references);
    references.Bind("isOn", _isOn);
    references.BindOptional("graphic", _graphic);
    references.BindOptional("offGraphic", _offGraphic);
}

}  // namespace Engine
