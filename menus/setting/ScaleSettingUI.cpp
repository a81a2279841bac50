/*
 * Registers the settings scaler, whose behaviour comes entirely from ScaleScreenUI.
 */
#include "menus/setting/ScaleSettingUI.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(ScaleSettingUI);
