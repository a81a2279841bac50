#pragma once

#include "framework/ui/states/IState.h"

namespace Engine {
class Node;
}

// The sample wanderer: moves diagonally and looks for a target through WanderTransisToChaser.
class WanderState final : public TarnFramework::Core::StateManager::IState {
public:
    WanderState(Engine::Node* player, float wanderSpeed);
    // Hands the target to the manager when it is a MyStateUnitTest.
    void SetTarget(Engine::Node* target);
};
