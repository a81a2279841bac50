#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Node;

// An on/off switch flipped by a tap. `graphic` is shown while on and `offGraphic` (optional)
// while off. Layout fields: "isOn"; references "graphic", "offGraphic" (optional).
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void SetGraphics(Node* graphic, Node* offGraphic);

    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void BindReferences(SceneReferences& references) override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Node> _graphic;
    Ref<Node> _offGraphic;
};

}  // namespace Engine
