#pragma once

// The one rule by which the points of a set of cards are totalled: the sum of the point
// values, plus a bonus for one ace while that keeps the total at 21 or below.
struct HandTotal {
    static constexpr int _ACE_BONUS = 10;
    static constexpr int _ACE_LIMIT = 11;

    static constexpr int Of(int sum, bool hasAce) { return IsSoft(sum, hasAce) ? sum + _ACE_BONUS : sum; }
    // The total counts an ace as 11: one more card may still take that back.
    static constexpr bool IsSoft(int sum, bool hasAce) { return hasAce && sum <= _ACE_LIMIT; }
};
