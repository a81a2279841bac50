#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Soak {

// Keeps count of the player's chips across a session and says when some appear or vanish.
//
// The chips the player owns are the balance plus the stakes lying on the bet areas (already
// debited). Between rounds that sum may only grow by a known reward (a rewarded video, the
// out-of-chips offer, a daily reward); placing, taking back or moving chips leaves it as it is.
// A round may change it only by what it took (the stakes at the deal and every double, split or
// insurance wager) and what it paid back, plus a reward credited while it ran (a daily reward
// that falls due when the game comes back to the table mid-round). A round never goes without
// its end: leaving the table or closing the game stands a dealt hand, and the round settles.
//
// Amounts are chips. Every check returns a description of the fault, or none.
class ChipLedger {
public:
    explicit ChipLedger(std::set<std::int64_t> knownRewards = {});

    // Starts counting afresh from what the player owns now (a new session, or a start where
    // nothing was tracked before).
    void Rebase(std::int64_t balance, std::int64_t stakes);
    bool Started() const { return _started; }

    // Between rounds, at every frame.
    std::optional<std::string> Observe(std::int64_t balance, std::int64_t stakes);

    // The deal: the stakes last observed go into the round.
    void BeginRound();
    bool InRound() const { return _inRound; }
    void AddWager(std::int64_t chips);
    void AddReturn(std::int64_t chips);
    // A reward the game credited while the round runs; between rounds `Observe` finds rewards.
    void AddRewardInRound(std::int64_t chips);
    // The round is decided: what the player owns now (balance plus the stakes already placed
    // for the next round) must be what it owned before, less what the round took, plus what
    // it paid.
    std::optional<std::string> EndRound(std::int64_t balance, std::int64_t stakes);
    // The round's table went away before the round ended: always a fault, described. Counting
    // starts afresh from what the player owns now.
    std::optional<std::string> AbandonRound(std::int64_t balance, std::int64_t stakes);

    std::int64_t Owned() const { return _owned; }
    // Chips paid by rewards so far, and how many rewards.
    std::int64_t Rewards() const { return _rewards; }
    int RewardCount() const { return _rewardCount; }
    int Rounds() const { return _rounds; }

private:
    std::set<std::int64_t> _knownRewards;
    bool _started = false;
    bool _inRound = false;
    std::int64_t _owned = 0;       // balance + stakes, as last accounted
    std::int64_t _lastStakes = 0;  // stakes at the last observation
    std::int64_t _taken = 0;       // by the running round
    std::int64_t _paid = 0;        // by the running round
    std::int64_t _rewardedInRound = 0;
    std::int64_t _rewards = 0;
    int _rewardCount = 0;
    int _rounds = 0;
};

}  // namespace Soak
