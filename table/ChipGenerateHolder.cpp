/*
 * Gives out a pooled copy of the tray chip and leaves the tray chip itself in place; without a
 * tray chip it gives none.
 */
#include "table/ChipGenerateHolder.h"

#include "engine/scene/ComponentRegistry.h"
#include "table/ChipUI.h"
#include "table/ChipUIPool.h"

ChipUI* ChipGenerateHolder::PopChip(ChipUI* chip) {
    return chip ? _chipPool->Pop(*chip, _tempLayer) : nullptr;
}

BJ_REGISTER_COMPONENT(ChipGenerateHolder);
