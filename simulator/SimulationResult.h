#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/card/GameDefine.h"
#include "rules/logic/DealCardLogic.h"

// The counts of a simulated run, summed per thread and merged in thread order so that a
// seeded run gives the same figures whatever the timing.
struct SimulationResult {
    static constexpr std::size_t _OUTCOMES = 3;  // by DealCardLogic::Result
    static constexpr std::size_t _RESULTS = 3;   // Win, Lose, Tie

    std::int64_t rounds = 0;
    std::int64_t staked = 0;    // chips: main bets, split and double stakes, insurance
    std::int64_t returned = 0;  // chips credited at settlement
    std::array<std::int64_t, _OUTCOMES> outcomes{};
    std::array<std::array<std::int64_t, _RESULTS>, _OUTCOMES> resultsByOutcome{};
    std::int64_t blackjacks = 0;
    std::int64_t busts = 0;
    std::int64_t splits = 0;
    std::int64_t doubles = 0;
    std::int64_t surrenders = 0;
    std::int64_t insuranceTaken = 0;
    std::int64_t insuranceWon = 0;
    // The pairs side bet, kept apart from the main game's stakes and returns above.
    std::int64_t sideStaked = 0;    // chips
    std::int64_t sideReturned = 0;  // chips credited at the deal, stakes included
    std::int64_t sidePairsWon = 0;
    // Per-round sums for the confidence interval of the return to player.
    double sumReturned = 0, sumStaked = 0, sumReturned2 = 0, sumStaked2 = 0, sumCross = 0;

    std::int64_t violationCount = 0;
    std::vector<std::string> violations;  // the first few, for the report
    double seconds = 0;                   // wall-clock time of the run

    void AddRound(DealCardLogic::Result outcome, GameResult result, std::int64_t roundStaked,
                  std::int64_t roundReturned);
    void AddViolation(std::string message);
    void Merge(const SimulationResult& other);

    std::int64_t Results(GameResult result) const;
    double Rtp() const;
    double SideRtp() const;
    // Half-width of the 95 % confidence interval of the return to player (ratio estimator).
    double RtpHalfWidth95() const;
    double Share(DealCardLogic::Result outcome) const;
    double RoundsPerSecond() const { return seconds > 0 ? static_cast<double>(rounds) / seconds : 0; }

    static constexpr std::size_t _KEPT_VIOLATIONS = 20;
};
