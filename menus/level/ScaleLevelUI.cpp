/*
 * Registers ScaleLevelUI as a component; its behaviour is inherited from ScaleScreenUI.
 */
#include "menus/level/ScaleLevelUI.h"

#include "engine/scene/ComponentRegistry.h"

BJ_REGISTER_COMPONENT(ScaleLevelUI);
