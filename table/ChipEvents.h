#pragma once

#include "engine/core/Event.h"

class ChipUI;

// The tray's three chip events share one shape: the chip concerned and whether the bet area
// concerned is the main one.
using ClickChip = Engine::Event<ChipUI*, bool>;
using GenerateNewChip = Engine::Event<ChipUI*, bool>;
using SwitchBet = Engine::Event<ChipUI*, bool>;
// A chip the main bet area did not take because it would go past the table's limit.
using RefuseChip = Engine::Event<ChipUI*>;
