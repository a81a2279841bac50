/*
 * Registers the statistics scaler, whose behaviour comes entirely from ScaleScreenUI.
 */
#include "menus/statistic/ScaleStatisticUI.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(ScaleStatisticUI);
