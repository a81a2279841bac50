/*
 * Derives one of three states from the interactable flag, the groups above and a held press, and
 * shows it on the target graphic and the node's scale. Pointer events and setters change the flags
 * and call ApplyState, which Update repeats each frame. The tint is written on each call, but the
 * scale only when the pressed state is entered or left.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return _interactable && (!GetNode() || CanvasGroup::GroupsAllowInteraction(*GetNode()));
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Drops a held press, so that enabling the control again does not show it as pressed.
    if (!interactable) _pressed = false;
    ApplyState();
}

void Selectable::SetScales(float normalScale, float pressedScale) {
    _normalScale = normalScale;
    _pressedScale = pressedScale;
    // The new scale is written at once, because ApplyState would leave the node alone until the
    // next press or release.
    if (Node* node = GetNode(); node && normalScale != pressedScale) {
        float scale = State() == SelectionState::Pressed ? pressedScale : normalScale;
        node->localScale = {scale, scale, scale};
    }
}

Selectable::SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return _pressed ? SelectionState::Pressed : SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* chosen = _targetGraphic.Get()) return chosen;
    return GetNode() ? GetNode()->GetComponent<Graphic>() : nullptr;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A touch that lands while the control is disabled is not remembered as a press.
    _pressed = IsInteractable();
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyState();
}

void Selectable::Start() {
    ApplyState();
}

// Groups above can change interactability at any time, so the state is checked every frame.
void Selectable::Update(float) {
    ApplyState();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyState();
}

void Selectable::ApplyState() {
    SelectionState state = State();
    if (Graphic* graphic = TargetGraphic()) {
        graphic->stateTint = state == SelectionState::Disabled  ? disabledColor
                             : state == SelectionState::Pressed ? pressedColor
                                                                : normalColor;
    }
    Node* node = GetNode();
    if (node && state != _appliedState && _normalScale != _pressedScale) {
        bool pressedNow = state == SelectionState::Pressed;
        bool pressedBefore = _appliedState == SelectionState::Pressed;
        // Changes between Normal and Disabled leave the scale alone. With scales 1 and 0.9, Normal
        // to Pressed writes 0.9 and Pressed to Disabled writes 1.
        if (pressedNow != pressedBefore) {
            float scale = pressedNow ? _pressedScale : _normalScale;
            node->localScale = {scale, scale, scale};
        }
    }
    // Kept even when no scale was written, as the next call compares against it.
    _appliedState = state;
}

void Selectable::BindReferences(SceneReferences& references) {
    bool interactable = _interactable;
    references.Bind("interactable", interactable);
    _interactable = interactable;
    references.Bind("normalColor", normalColor);
    references.Bind("pressedColor", pressedColor);
    references.Bind("disabledColor", disabledColor);
    references.Bind("normalScale", _normalScale);
    references.Bind("pressedScale", _pressedScale);
    references.BindOptional("targetGraphic", _targetGraphic);
}

}  // namespace Engine
