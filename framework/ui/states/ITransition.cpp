/*
 * Joins its decisions with a logical or; with none added the answer is no.
 */
#include "framework/ui/states/ITransition.h"

namespace TarnFramework::Core::StateManager {

void ITransition::Update(IState& state) {
    // Updates even the decisions that MakeDecision may not reach.
    for (auto& decision : _decision) decision->Update(state);
}

bool ITransition::MakeDecision(IState& state) {
    for (auto& decision : _decision)
        if (decision->Decision(state)) return true;
    return false;
}

}  // namespace TarnFramework::Core::StateManager
