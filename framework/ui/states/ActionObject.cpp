/*
 * Adds ActionObject to the component registry through the engine's registration macro.
 */
#include "framework/ui/states/ActionObject.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(ActionObject);
