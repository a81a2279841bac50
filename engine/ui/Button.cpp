#include "engine/ui/Button.h"

#include "engine/input/EventSystem.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetimes.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        onClick.Raise();
    else
        onRefusedClick.Raise();
}

bool Button::Click() {
    EventSystem* events = EventSystem::Current();
    if (!events || events->IsPointerPressed() || !IsActiveAndEnabled()) return false;
    if (events->ClickTargetAt(RectTransformUtility::ScreenCenterOf(*GetNode())) != GetNode()) return false;
    // A click given by code is input too: a listener may end the button under the next one.
    Lifetimes::HookScope scope;
    if (!IsInteractable()) {
        onRefusedClick.Raise();
        return false;
    }
    onClick.Raise();
    return true;
}

}  // namespace Engine
