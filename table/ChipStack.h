#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"

class ChipUI;

// Lays the chips of one holder out as a single stack: by value, the largest at the bottom,
// centred on the holder. A bet area and a hand's pot show their chips the same way, so every
// chip of a stake stays in sight wherever it lies.
class ChipStack {
public:
    static constexpr float _STEP = 16;  // canvas units between a chip and the one under it

    // Draws the chips bottom first and slides each to its place in `time` seconds. A stack
    // taller than `maxHeight` canvas units is squeezed to it, so that a large stake keeps
    // clear of what lies beside the holder (a hand's cards). `nudge`, when given, moves a chip
    // off its exact place, as a hand-built stack is never quite straight.
    static void Arrange(const std::vector<ChipUI*>& chips, float maxHeight, float time,
                        const std::function<Engine::Vector3(const ChipUI*)>& nudge = {});
};
