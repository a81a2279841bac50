/*
 * Runs one current state and holds a requested switch until the start of the next Update.
 */
#include "framework/ui/states/StateManager.h"

#include "framework/ui/states/IState.h"

namespace TarnFramework::Core::StateManager {

void StateManager::Run(IState* startingState) {
    _currentState = startingState;
    if (!_currentState) return;
    _currentState->Manager = this;
    _currentState->Initialize();
}

void StateManager::NextState(IState* state) {
    // Passing null cancels a request that is still waiting.
    _nextState = state;
}

void StateManager::Update() {
    if (_nextState) {
        if (_currentState) _currentState->Cleanup();
        _currentState = _nextState;
        _currentState->Manager = this;
        // Cleared before Initialize, so that a request the new state makes there survives until
        // the next Update.
        _nextState = nullptr;
        _currentState->Initialize();
    }
    if (_currentState) _currentState->Update();
}

void StateManager::LateUpdate() {
    if (_currentState) _currentState->LateUpdate();
}

}  // namespace TarnFramework::Core::StateManager
