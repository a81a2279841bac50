#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
