/*
 * Checks that the player's chips, balance plus stakes, change only in ways that can be accounted
 * for, and words the fault when they do not. The first Observe just sets the base; later ones
 * accept no change or a known reward. BeginRound opens a round from the stakes last observed, the
 * Add calls build up its totals, and EndRound compares the result with those totals.
 */
#include "app/soak/ChipLedger.h"

#include <utility>

namespace Soak {

namespace {
std::string Chips(std::int64_t amount) {
    return std::to_string(amount) + (amount == 1 || amount == -1 ? " chip" : " chips");
}

std::string Known(const std::set<std::int64_t>& amounts) {
    std::string text;
    for (std::int64_t amount : amounts) text += (text.empty() ? "" : ", ") + std::to_string(amount);
    return text.empty() ? "none" : text;
}
}  // namespace

ChipLedger::ChipLedger(std::set<std::int64_t> knownRewards) : _knownRewards(std::move(knownRewards)) {}

void ChipLedger::Rebase(std::int64_t balance, std::int64_t stakes) {
    _started = true;
    _inRound = false;
    _owned = balance + stakes;
    _lastStakes = stakes;
}

std::optional<std::string> ChipLedger::Observe(std::int64_t balance, std::int64_t stakes) {
    if (!_started) {
        Rebase(balance, stakes);
        return std::nullopt;
    }
    // Returns before the base moves, so the next Observe still compares with the last accepted
    // sum.
    if (balance < 0) return "the balance is negative (" + Chips(balance) + ")";
    const std::int64_t owned = balance + stakes;
    const std::int64_t change = owned - _owned;
    // Kept even when the sum is unchanged: going from 100 + 0 to 80 + 20 owns the same, but
    // BeginRound needs the 20.
    _lastStakes = stakes;
    if (change == 0) return std::nullopt;
    // Moved before the change is judged, so one fault is not reported again on the next call.
    _owned = owned;
    if (change < 0)
        return Chips(-change) + " vanished between rounds (balance " + std::to_string(balance) + ", stakes " +
               std::to_string(stakes) + ")";
    // The whole change must equal one known amount; two rewards of 50 seen in one call count as
    // 100.
    if (!_knownRewards.contains(change))
        return Chips(change) + " appeared between rounds, which is no reward the game offers (rewards: " +
               Known(_knownRewards) + ")";
    _rewards += change;
    ++_rewardCount;
    return std::nullopt;
}

void ChipLedger::BeginRound() {
    _inRound = true;
    // These stakes are still part of _owned, so EndRound has to subtract them.
    _taken = _lastStakes;
    _paid = 0;
    _rewardedInRound = 0;
}

void ChipLedger::AddWager(std::int64_t chips) {
    _taken += chips;
}

void ChipLedger::AddReturn(std::int64_t chips) {
    _paid += chips;
}

void ChipLedger::AddRewardInRound(std::int64_t chips) {
    _rewardedInRound += chips;
    _rewards += chips;
    ++_rewardCount;
}

std::optional<std::string> ChipLedger::EndRound(std::int64_t balance, std::int64_t stakes) {
    _inRound = false;
    ++_rounds;
    // Owning 1000 with 100 staked, a double of 100 and a return of 400 give 1000 - 200 + 400 =
    // 1200.
    const std::int64_t expected = _owned - _taken + _paid + _rewardedInRound;
    const std::int64_t owned = balance + stakes;
    _owned = owned;
    _lastStakes = stakes;
    if (balance < 0) return "the balance is negative (" + Chips(balance) + ") after a round";
    if (owned == expected) return std::nullopt;
    return "a round took " + Chips(_taken) + " and paid " + Chips(_paid) + ", so the player should own " +
           std::to_string(expected) + " but owns " + std::to_string(owned) + " (balance " +
           std::to_string(balance) + ", stakes " + std::to_string(stakes) + ")";
}

std::optional<std::string> ChipLedger::AbandonRound(std::int64_t balance, std::int64_t stakes) {
    const std::int64_t taken = _taken;
    Rebase(balance, stakes);
    return "the table went away with a round that took " + Chips(taken) + " still open (balance " +
           std::to_string(balance) + ", stakes " + std::to_string(stakes) + "): a dealt hand is stood first";
}

}  // namespace Soak
