/*
 * Adds the DecisionObject marker to the component registry.
 */
#include "framework/ui/states/DecisionObject.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(DecisionObject);
