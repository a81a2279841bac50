/*
 * Adds StateObject to the component registry through the engine's registration macro.
 */
#include "framework/ui/states/StateObject.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(StateObject);
