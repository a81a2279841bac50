/*
 * Gathers rounds into integer counts and floating-point sums, adds whole totals together and works
 * out the ratios on demand. AddRound feeds only the main game's round figures; counters such as
 * busts, splits and the side bet are left for the caller to write directly. The ratios read
 * nothing but the totals, so they work alike on one thread's part and on the merged run, and give
 * 0 while nothing has been staked or played.
 */
#include "simulator/SimulationResult.h"

#include <cmath>

// Both enums serve as array indexes with no range check. A round whose result is None still counts
// in the rounds, stakes and outcomes but in no result cell, so an outcome's results can add up to
// less than its count.
void SimulationResult::AddRound(DealCardLogic::Result outcome, GameResult result, std::int64_t roundStaked,
                                std::int64_t roundReturned) {
    ++rounds;
    staked += roundStaked;
    returned += roundReturned;
    const auto o = static_cast<std::size_t>(outcome);
    ++outcomes[o];
    if (result != GameResult::None) ++resultsByOutcome[o][static_cast<std::size_t>(result)];
    const double x = static_cast<double>(roundReturned);
    const double y = static_cast<double>(roundStaked);
    sumReturned += x;
    sumStaked += y;
    sumReturned2 += x * x;
    sumStaked2 += y * y;
    sumCross += x * y;
}

void SimulationResult::AddViolation(std::string message) {
    ++violationCount;
    if (violations.size() < _KEPT_VIOLATIONS) violations.push_back(std::move(message));
}

// A counter added to the struct must be added here too, or it is missing from the merged run.
void SimulationResult::Merge(const SimulationResult& other) {
    rounds += other.rounds;
    staked += other.staked;
    returned += other.returned;
    for (std::size_t o = 0; o < _OUTCOMES; ++o) {
        outcomes[o] += other.outcomes[o];
        for (std::size_t r = 0; r < _RESULTS; ++r) resultsByOutcome[o][r] += other.resultsByOutcome[o][r];
    }
    blackjacks += other.blackjacks;
    busts += other.busts;
    splits += other.splits;
    doubles += other.doubles;
    surrenders += other.surrenders;
    insuranceTaken += other.insuranceTaken;
    insuranceWon += other.insuranceWon;
    sideStaked += other.sideStaked;
    sideReturned += other.sideReturned;
    sidePairsWon += other.sidePairsWon;
    sumReturned += other.sumReturned;
    sumStaked += other.sumStaked;
    sumReturned2 += other.sumReturned2;
    sumStaked2 += other.sumStaked2;
    sumCross += other.sumCross;
    violationCount += other.violationCount;
    // With 15 messages here and 10 in `other`, the first 5 of those are taken, while
    // violationCount reads 25.
    for (const auto& message : other.violations) {
        if (violations.size() < _KEPT_VIOLATIONS) violations.push_back(message);
    }
    // Parts are taken to have run side by side: 3 s and 4 s merge to 4 s.
    seconds = std::max(seconds, other.seconds);
}

std::int64_t SimulationResult::Results(GameResult result) const {
    std::int64_t count = 0;
    for (const auto& byResult : resultsByOutcome) count += byResult[static_cast<std::size_t>(result)];
    return count;
}

double SimulationResult::Rtp() const {
    return staked > 0 ? static_cast<double>(returned) / static_cast<double>(staked) : 0;
}

double SimulationResult::SideRtp() const {
    return sideStaked > 0 ? static_cast<double>(sideReturned) / static_cast<double>(sideStaked) : 0;
}

double SimulationResult::RtpHalfWidth95() const {
    if (rounds < 2 || sumStaked <= 0) return 0;
    const double n = static_cast<double>(rounds);
    const double ratio = sumReturned / sumStaked;
    const double meanStaked = sumStaked / n;
    // Sample variance of (returned - ratio * staked), the delta-method residual of the ratio.
    const double residual2 = sumReturned2 - 2 * ratio * sumCross + ratio * ratio * sumStaked2;
    // The residuals sum to zero by the choice of ratio, so no mean is subtracted. Rounding can
    // leave a tiny negative value, which the square root would turn into NaN, hence the clamp. Two
    // rounds staking 100 and returning 0 and 200 give ratio 1, residual2 20000 and variance 20000
    // / 1 / 10000 / 2 = 1, so a half-width of 1.96.
    const double variance = std::max(residual2 / (n - 1), 0.0) / (meanStaked * meanStaked) / n;
    return 1.96 * std::sqrt(variance);
}

double SimulationResult::Share(DealCardLogic::Result outcome) const {
    return rounds > 0 ? static_cast<double>(outcomes[static_cast<std::size_t>(outcome)]) /
                            static_cast<double>(rounds)
                      : 0;
}
