#pragma once

#include <cstdint>

class CardData;

// The pairs side bet, judged on the player's first two cards. A pair is two cards of the same
// rank (two different court cards are no pair, although they split alike); how much it pays
// grows with how alike the two cards are.
class SpecialPair {
public:
    enum class Kind : std::int32_t {
        None = 0,
        Mixed,    // one red card and one black card
        Colored,  // the same colour, different suits
        Perfect,  // the same suit as well: only a shoe of several decks holds it
    };

    static Kind Of(const CardData& first, const CardData& second);
    // The winnings per chip staked, on top of the stake that comes back: 0 for no pair.
    static std::int64_t Payout(Kind kind);
};
