#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "framework/ui/states/IAction.h"

// Each Update moves the player by (1, 1, 1) times the frame's game seconds times `moveSpeed`.
class WanderAction final : public TarnFramework::Core::StateManager::IAction {
public:
    WanderAction(Engine::Node* player, float moveSpeed) : _player(player), _moveSpeed(moveSpeed) {}
    void Initialize(TarnFramework::Core::StateManager::IState&) override {}
    void Update(TarnFramework::Core::StateManager::IState& state) override;
    void DoAction(TarnFramework::Core::StateManager::IState&) override {}

private:
    Engine::Ref<Engine::Node> _player;
    float _moveSpeed;
};
