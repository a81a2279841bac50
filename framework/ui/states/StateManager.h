#pragma once

namespace TarnFramework::Core::StateManager {

class IState;

// Holds the current state and runs it from its host's per-frame calls: Run once, then Update
// every frame and LateUpdate after the frame's updates. A switch requested during a frame is
// done at the start of the next Update: the old state cleaned up, the new one initialised and
// updated in that same call. States are not owned.
class StateManager {
public:
    virtual ~StateManager() = default;

    virtual void Run(IState* startingState);
    // A later request before the next Update replaces an earlier one.
    virtual void NextState(IState* state);
    virtual void Update();
    virtual void LateUpdate();

    IState* CurrentState() const { return _currentState; }

private:
    IState* _currentState = nullptr;
    IState* _nextState = nullptr;
};

}  // namespace TarnFramework::Core::StateManager
