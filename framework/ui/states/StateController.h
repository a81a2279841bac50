#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace TarnFramework::Core::StateManager {

// An animation state's behaviour that states can be built on; it adds nothing of its own.
class StateController : public Engine::StateMachineBehaviour {};

}  // namespace TarnFramework::Core::StateManager
