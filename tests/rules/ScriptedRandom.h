#pragma once

#include <deque>

#include "engine/core/Random.h"

// A random source that gives the scripted values in turn and, once they run out, the lowest
// value of every range. With nothing scripted a shuffle keeps the shoe's order, a random draw
// takes the first eligible card and a roll takes the first outcome with a weight.
class ScriptedRandom final : public Engine::RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        ++calls;
        if (script.empty()) return minInclusive;
        const int value = script.front();
        script.pop_front();
        return value < minInclusive || value >= maxExclusive ? minInclusive : value;
    }
    float Value() override { return 0.0f; }

    std::deque<int> script;
    int calls = 0;
};
