/*
 * Pairs pointer-down with pointer-up through one flag: down arms it, up plays the named sound if
 * it is armed and then disarms it, so two downs before an up still give one sound.
 */
#include "framework/ui/ButtonSoundVFX.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "framework/systems/GameDirector.h"

namespace TarnFramework::UI::ButtonVFX {

BJ_REGISTER_COMPONENT(ButtonSoundVFX);

void ButtonSoundVFX::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_soundName", _soundName);
}

void ButtonSoundVFX::OnDownState(Engine::PointerEventData&) {
    _isDown = true;
}

void ButtonSoundVFX::OnUpState(Engine::PointerEventData&) {
    if (_isDown) Gameplay::GameDirector::Sound()->PlayOneShot(_soundName);
    _isDown = false;
}

}  // namespace TarnFramework::UI::ButtonVFX
