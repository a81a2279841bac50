#pragma once

namespace TarnFramework::Core::StateManager {

class IState;

// One reason to leave a state: Update each frame, then Decision when the state's transitions
// are asked.
class IDecision {
public:
    virtual ~IDecision() = default;
    virtual void Update(IState& state) = 0;
    virtual bool Decision(IState& state) = 0;
};

}  // namespace TarnFramework::Core::StateManager
