/*
 * Moves the player diagonally, scaled by frame time.
 */
#include "framework/ui/states/WanderAction.h"

#include "engine/scene/Time.h"

void WanderAction::Update(TarnFramework::Core::StateManager::IState&) {
    if (!_player) return;
    // At speed 10, a frame of 0.02 s adds 0.2 on each axis.
    const float step = Engine::Time::DeltaTime() * _moveSpeed;
    _player->localPosition = _player->localPosition + Engine::Vector3{step, step, step};
}
