#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Raises `onClick` when tapped while interactable (a drag that ends over it is no tap).
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
