#pragma once

#include "rules/controller/MulticastEvent.h"

class ChipUI;

// The tray's three chip events share one shape: the chip concerned and whether the bet area
// concerned is the main one.
using ClickChip = MulticastEvent<ChipUI*, bool>;
using GenerateNewChip = MulticastEvent<ChipUI*, bool>;
using SwitchBet = MulticastEvent<ChipUI*, bool>;
