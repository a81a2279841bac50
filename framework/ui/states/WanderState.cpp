/*
 * Assembles the wanderer from one moving action and one searching transition, and passes a found
 * target on to its manager.
 */
#include "framework/ui/states/WanderState.h"

#include <memory>

#include "framework/ui/states/MyStateUnitTest.h"
#include "framework/ui/states/WanderAction.h"
#include "framework/ui/states/WanderTransisToChaser.h"

WanderState::WanderState(Engine::Node* player, float wanderSpeed) {
    AddAction(std::make_unique<WanderAction>(player, wanderSpeed));
    AddTransition(std::make_unique<WanderTransisToChaser>(player));
}

void WanderState::SetTarget(Engine::Node* target) {
    // Manager is null until the state becomes current; the cast then gives null and the target is
    // dropped.
    if (auto* manager = dynamic_cast<MyStateUnitTest*>(Manager)) manager->SetTarget(target);
}
