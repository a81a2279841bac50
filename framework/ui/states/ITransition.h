#pragma once

#include <memory>
#include <vector>

#include "framework/ui/states/IDecision.h"

namespace TarnFramework::Core::StateManager {

class IState;

// Names the state to switch to when any of its decisions says yes. Without a `NextState` it
// requests nothing, whatever its decisions say. `NextState` is not owned: the host keeps its
// states alive while their manager runs.
class ITransition {
public:
    virtual ~ITransition() = default;

    // Each decision's Update, in order.
    virtual void Update(IState& state);
    // True at the first decision that says yes; later ones are not asked.
    virtual bool MakeDecision(IState& state);

    void AddDecision(std::unique_ptr<IDecision> decision) { _decision.push_back(std::move(decision)); }

    IState* NextState = nullptr;

protected:
    std::vector<std::unique_ptr<IDecision>> _decision;
};

}  // namespace TarnFramework::Core::StateManager
