#pragma once

#include <string>

#include "framework/ui/ButtonVFX.h"

namespace TarnFramework::UI::ButtonVFX {

// Plays `_soundName` through the director's sound system when a press of its node ends: once
// per press, never for a release without a press. Layout field: "_soundName".
class ButtonSoundVFX : public ButtonVFX {
public:
    void BindReferences(Engine::SceneReferences& references) override;

protected:
    void OnDownState(Engine::PointerEventData& eventData) override;
    void OnUpState(Engine::PointerEventData& eventData) override;

private:
    std::string _soundName;
    bool _isDown = false;
};

}  // namespace TarnFramework::UI::ButtonVFX
