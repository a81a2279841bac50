#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises `onClick` when tapped while interactable (a drag that ends over it is no tap), and
// `onRefusedClick` when tapped while shown but not interactable, for a screen that answers such
// a tap (says why, or keeps it for when the button comes back).
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onRefusedClick;

    // A click that does not come from the pointer (a keyboard shortcut), given only where a
    // tap on the button's centre would click it now: shown, interactable, not under a dialog
    // or anything else that takes touches, and with the pointer not held down (a drag in
    // progress). False when it did not click; one that only the interactable state kept from
    // clicking raises `onRefusedClick` as a tap would.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
