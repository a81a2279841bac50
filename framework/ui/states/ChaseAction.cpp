/*
 * Copies the target's local position to the player while both references are set.
 */
#include "framework/ui/states/ChaseAction.h"

void ChaseAction::Update(TarnFramework::Core::StateManager::IState&) {
    if (_player && _target) _player->localPosition = _target->localPosition;
}
