#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "framework/ui/states/IAction.h"

// Each Update puts the player on the target's local position.
class ChaseAction final : public TarnFramework::Core::StateManager::IAction {
public:
    ChaseAction(Engine::Node* player, Engine::Node* target, float moveSpeed)
        : _player(player), _target(target), _moveSpeed(moveSpeed) {}
    void Initialize(TarnFramework::Core::StateManager::IState&) override {}
    void Update(TarnFramework::Core::StateManager::IState& state) override;
    void DoAction(TarnFramework::Core::StateManager::IState&) override {}

private:
    Engine::Ref<Engine::Node> _player;
    Engine::Ref<Engine::Node> _target;
    float _moveSpeed;  // kept for a chase that walks; this one jumps
};
