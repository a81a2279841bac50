#pragma once

#include <string>

#include "engine/math/Vector.h"

struct GameResultCommand;

// The badge a hand gets when it settles: how it ended, in the words and colours of the table.
struct HandBadge {
    std::string text;  // empty: the hand gets no badge
    Engine::Color color;

    static HandBadge Of(const GameResultCommand& command);
    // The tag a hand gets as its total comes to 21 or past it; none below.
    static HandBadge OfTotal(int total);
};
