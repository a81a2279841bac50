/*
 * Builds a card's display text from its rank and suit indices, through name tables that must stay
 * in enum order.
 */
#include "rules/card/CardData.h"

std::string CardData::ToString() const {
    return ConvertRank(static_cast<int>(_rankCard)) + " " + ConvertSuit(static_cast<int>(_suitCard));
}

std::string CardData::ConvertRank(int rank) {
    static const char* const names[_RANK_COUNT] = {"A", "2", "3",  "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    // An index outside the table gives an empty string instead of reading past it; index 9 gives
    // "10".
    if (rank < 0 || rank >= _RANK_COUNT) return {};
    return names[rank];
}

std::string CardData::ConvertSuit(int suit) {
    static const char* const names[_SUIT_COUNT] = {"Heart", "Diamond", "Club", "Spade"};
    if (suit < 0 || suit >= _SUIT_COUNT) return {};
    return names[suit];
}
