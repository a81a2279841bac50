#pragma once

#include "framework/ui/states/IState.h"

namespace Engine {
class Node;
}

// The sample chaser: stays on its target; it has no transitions.
class ChaseState final : public TarnFramework::Core::StateManager::IState {
public:
    ChaseState(Engine::Node* player, Engine::Node* target, float wanderSpeed);
};
