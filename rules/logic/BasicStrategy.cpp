/*
 * Picks one move by table lookup. Decide turns the dealer's card into a column and the hand into a
 * row, asking the pair rows first, which can only answer with a split. Otherwise the total picks a
 * row of the soft or hard rows, and the letter found there is narrowed to an action the offer
 * allows.
 */
#include "rules/logic/BasicStrategy.h"

#include <array>

#include "rules/card/CardData.h"
#include "rules/card/SlotData.h"

using Action = GameController::PlayerAction;

namespace {

// Rows of the basic-strategy table; each has one letter per dealer card 2..10, A.
constexpr std::array<const char*, 22> _HARD = {
    "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH",  // 0-5
    "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HDDDDHHHHH", "DDDDDDDDHH", "DDDDDDDDHH",  // 6-11
    "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHRH", "SSSSSHHRRR", "SSSSSSSSSS",  // 12-17
    "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS"};                             // 18-21
// Indexed by the total with an ace counted as 11. Rows below 12 only keep the index equal to the
// total.
constexpr std::array<const char*, 22> _SOFT = {
    "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH",  // 0-5
    "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH",  // 6-11
    "HHHHHHHHHH",                                                                        // 12: A,A
    "HHHDDHHHHH", "HHHDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH", "HDDDDHHHHH",                // 13-17
    "SddddSSHHH", "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS"};                             // 18-21
// By the pair's card value 1 (aces) to 10; an empty row plays the pair as its total.
constexpr std::array<const char*, 11> _PAIR = {"",           "PPPPPPPPPP", "PPPPPPHHHH", "PPPPPPHHHH",
                                               "HHHPPHHHHH", "",           "PPPPPHHHHH", "PPPPPPHHHH",
                                               "PPPPPPPPPP", "PPPPPSPPSS", "SSSSSSSSSS"};

// Values 2 to 10 map to columns 0 to 8 and an ace, whose value is 1, to column 9: a ten gives 10 -
// 2 = 8.
int DealerColumn(const CardData& up) {
    const int value = up.Value();
    return value == 1 ? 9 : value - 2;
}

}  // namespace

Action BasicStrategy::Decide(const ActiveActionCommand& offer, const SlotData& hand, const CardData& dealerUp,
                             bool isSplit) {
    const int column = DealerColumn(dealerUp);
    const int total = hand.Total();
    const bool soft = total != hand.HardTotal();
    // Has to come before the lookups: the rows end at 21, so a larger total would index past the
    // arrays.
    if (total > 21) return Action::Stand;

    char letter = 0;
    if (offer.ActiveSplit && hand.cardDatas.size() == 2) {
        const char* row = _PAIR[static_cast<std::size_t>(hand.cardDatas[0]->Value())];
        // The empty-row test must come first, since an empty string has no letter at `column`. Any
        // letter but P falls through to the total: 9,9 against a 7 finds S here and is then played
        // as hard 18.
        if (row[0] != '\0' && row[column] == 'P') return Action::Split;
    }
    if (soft) {
        letter = _SOFT[static_cast<std::size_t>(total)][column];
    } else {
        letter = _HARD[static_cast<std::size_t>(total)][column];
        // Overrides the table, so four cards making 14 against a 6 hit although the row says S.
        // Soft hands never get here.
        if (!isSplit && hand.cardDatas.size() == 4 && total <= 15) letter = 'H';
    }
    switch (letter) {
        case 'D':
            return offer.ActiveDouble ? Action::Double : Action::Hit;
        case 'd':
            return offer.ActiveDouble ? Action::Double : Action::Stand;
        case 'R':
            return offer.ActiveSurrender ? Action::Surrender : Action::Hit;
        case 'S':
            return Action::Stand;
        default:
            return Action::Hit;
    }
}
