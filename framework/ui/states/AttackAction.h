#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "framework/ui/states/IAction.h"

// Counts the game seconds of its Updates and destroys its target's scene object once they pass
// 5 s.
class AttackAction final : public TarnFramework::Core::StateManager::IAction {
public:
    static constexpr float _ATTACK_SECONDS = 5;

    AttackAction(Engine::Node* player, float moveSpeed) : _player(player), _moveSpeed(moveSpeed) {}
    void SetTarget(Engine::Node* target) { _target = target; }
    void Initialize(TarnFramework::Core::StateManager::IState&) override {}
    void Update(TarnFramework::Core::StateManager::IState& state) override;
    void DoAction(TarnFramework::Core::StateManager::IState&) override {}

private:
    Engine::Ref<Engine::Node> _player;
    float _moveSpeed;
    Engine::Ref<Engine::Node> _target;
    float duration = 0;
    bool _attacked = false;
};
