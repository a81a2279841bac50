/*
 * Drives a state's actions and transitions in the order they were added, passing itself to each.
 */
#include "framework/ui/states/IState.h"

#include "framework/ui/states/StateManager.h"

namespace TarnFramework::Core::StateManager {

void IState::Initialize() {
    for (auto& action : _actions) action->Initialize(*this);
}

void IState::Update() {
    // One action's DoAction comes before the next action's Update.
    for (auto& action : _actions) {
        action->Update(*this);
        action->DoAction(*this);
    }
    for (auto& transition : _transitions) transition->Update(*this);
}

void IState::LateUpdate() {
    // Requests made here leave this state in place, since the manager switches in its next Update.
    for (auto& transition : _transitions)
        if (transition->MakeDecision(*this) && transition->NextState && Manager)
            Manager->NextState(transition->NextState);
}

}  // namespace TarnFramework::Core::StateManager
