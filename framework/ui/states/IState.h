#pragma once

#include <memory>
#include <vector>

#include "framework/ui/states/IAction.h"
#include "framework/ui/states/ITransition.h"

namespace TarnFramework::Core::StateManager {

class StateManager;

// A state runs its actions every frame and asks its transitions after the frame's updates; the
// last transition that says yes names the state its manager switches to at the next Update.
// The state owns its actions and transitions.
class IState {
public:
    virtual ~IState() = default;

    // Each action's Initialize, in order.
    virtual void Initialize();
    // Each action's Update then DoAction, in order; then each transition's Update.
    virtual void Update();
    // Every transition is asked, in order, and each that says yes requests its NextState.
    virtual void LateUpdate();
    virtual void Cleanup() {}

    void AddAction(std::unique_ptr<IAction> action) { _actions.push_back(std::move(action)); }
    void AddTransition(std::unique_ptr<ITransition> transition) {
        _transitions.push_back(std::move(transition));
    }

    // The manager running this state (set when it becomes current).
    StateManager* Manager = nullptr;

protected:
    std::vector<std::unique_ptr<IAction>> _actions;
    std::vector<std::unique_ptr<ITransition>> _transitions;
};

}  // namespace TarnFramework::Core::StateManager
