#pragma once

namespace TarnFramework::Core::StateManager {

class IState;

// What a state does: Initialize when the state becomes current, then each frame Update and
// DoAction, in that order.
class IAction {
public:
    virtual ~IAction() = default;
    virtual void Initialize(IState& state) = 0;
    virtual void Update(IState& state) = 0;
    virtual void DoAction(IState& state) = 0;
};

}  // namespace TarnFramework::Core::StateManager
