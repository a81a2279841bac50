#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "rules/logic/BlackJackLogicSetting.h"
#include "simulator/Strategy.h"

struct SimulationOptions {
    std::int64_t rounds = 0;
    int threads = 1;
    std::int64_t bet = 100;    // chips of the main bet of every round
    std::int64_t sideBet = 0;  // chips of the pairs side bet of every round; 0 for none
    // The weights of the target outcomes; the authored asset's when absent.
    std::optional<BlackJackLogicSetting> weights;
    bool levelMode = false;
    Strategy::Kind strategy = Strategy::Kind::Basic;
    // Thread t draws from a source seeded with (seed, t); absent: seeded from entropy.
    std::optional<std::uint64_t> seed;
    // Also checks, at the start of every round, that the shoe holds every card once.
    bool checkInvariants = false;
    // Called on the thread that runs the simulation, about twice a second while the rounds are
    // played, with the rounds played so far and the seconds since the start.
    std::function<void(std::int64_t played, double seconds)> progress;
    // Once it reads true (it may be set from a signal handler), every thread stops after the
    // round it is playing, and the result holds the rounds played until then.
    const std::atomic<bool>* stop = nullptr;
};
