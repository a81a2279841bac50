/*
 * Adds up frame time and destroys the target once the limit is passed.
 */
#include "framework/ui/states/AttackAction.h"

#include "engine/scene/Time.h"

void AttackAction::Update(TarnFramework::Core::StateManager::IState&) {
    duration += Engine::Time::DeltaTime();
    // Time also counts without a target, so one set after the limit is destroyed at the next
    // Update.
    if (_attacked || duration <= _ATTACK_SECONDS || !_target) return;
    _attacked = true;
    _target->Destroy();
}
