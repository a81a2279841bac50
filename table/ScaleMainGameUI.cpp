/*
 * Registers the ScaleMainGameUI component, whose behaviour comes entirely from ScaleScreenUI.
 */
#include "table/ScaleMainGameUI.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(ScaleMainGameUI);
