/*
 * Registers StateController with the engine as an animation state behaviour.
 */
#include "framework/ui/states/StateController.h"

namespace TarnFramework::Core::StateManager {

BJ_REGISTER_STATE_BEHAVIOUR(StateController);

}  // namespace TarnFramework::Core::StateManager
