#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Base of buttons and toggles: the interactable state and the press feedback.
//
// The state shows as a tint on the target graphic (by default the graphic on the same node)
// and, when `pressedScale` differs from `normalScale`, as the node's uniform scale while
// pressed. A selectable is a raycast target of its own, so it takes touches even without a
// graphic. It is interactable only while `interactable` is set and no CanvasGroup above
// says otherwise. Layout fields: "interactable", "normalColor", "pressedColor",
// "disabledColor", "normalScale", "pressedScale"; reference "targetGraphic" (optional).
class Selectable : public Component,
                   public IRaycastTarget,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class SelectionState { Normal, Pressed, Disabled };

    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    bool IsInteractable() const;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Scales in the normal and pressed states (equal: the scale is left alone).
    void SetScales(float normalScale, float pressedScale);
    float NormalScale() const { return _normalScale; }
    float PressedScale() const { return _pressedScale; }
    SelectionState State() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    bool IsRaycastTarget() const override { return true; }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Start() override;
    void Update(float deltaSeconds) override;
    void OnDisable() override;
    void BindReferences(SceneReferences& references) override;

protected:
    void ApplyState();

private:
    bool _interactable = true;
    bool _pressed = false;
    float _normalScale = 1;
    float _pressedScale = 1;
    Ref<Graphic> _targetGraphic;
    SelectionState _appliedState = SelectionState::Normal;
};

}  // namespace Engine
