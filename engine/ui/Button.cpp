#include "engine/ui/Button.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

bool Button::Click() {
    EventSystem* events = EventSystem::Current();
    if (!events || events->IsPointerPressed() || !IsActiveAndEnabled() || !IsInteractable()) return false;
    if (events->ClickTargetAt(RectTransformUtility::ScreenCenterOf(*GetNode())) != GetNode()) return false;
    onClick.Raise();
    return true;
}

}  // namespace Engine
