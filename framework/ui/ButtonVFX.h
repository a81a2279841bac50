#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace TarnFramework::UI::ButtonVFX {

// Base of the press effects: the engine's pointer-down and pointer-up events of its node become
// two states. Several effects may sit on one node (beside its button); each gets both events.
class ButtonVFX : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override { OnDownState(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { OnUpState(eventData); }

protected:
    virtual void OnDownState(Engine::PointerEventData& eventData) = 0;
    virtual void OnUpState(Engine::PointerEventData& eventData) = 0;
};

}  // namespace TarnFramework::UI::ButtonVFX
