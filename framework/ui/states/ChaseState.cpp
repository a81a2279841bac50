/*
 * Builds the chaser from a single ChaseAction, which the state then owns.
 */
#include "framework/ui/states/ChaseState.h"

#include <memory>

#include "framework/ui/states/ChaseAction.h"

ChaseState::ChaseState(Engine::Node* player, Engine::Node* target, float wanderSpeed) {
    AddAction(std::make_unique<ChaseAction>(player, target, wanderSpeed));
}
