#pragma once

#include "table/ChipBaseHolder.h"

// A tray spot: every gesture on it takes a new chip of the spot's value from the pool.
class ChipGenerateHolder : public ChipBaseHolder {
public:
    ChipUI* PopChip(ChipUI* chip) override;
};
