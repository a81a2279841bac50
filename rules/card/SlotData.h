#pragma once

#include <cstdint>
#include <vector>

#include "rules/card/GameDefine.h"

class CardData;

// One hand: its cards in dealing order and the flags the round controller keeps for it.
// The fields other than the cards only mean something after the first `Reset`.
class SlotData {
public:
    SlotData() { cardDatas.reserve(_CARD_CAPACITY); }

    void Reset();
    void AddCard(CardData* card) { cardDatas.push_back(card); }
    // The last card, taken out of the hand; none when the hand is empty.
    CardData* PopCard();
    CardData* GetLastCard() const { return cardDatas.back(); }
    bool IsEmpty() const { return cardDatas.empty(); }
    // The hand's cards in dealing order; the hand is left empty.
    std::vector<CardData*> ReturnCards();

    std::vector<CardData*> cardDatas;
    int Score = 0;
    bool HasAce = false;
    bool AllowShowSurrender = true;
    bool IsSurrender = false;
    bool HasBlackJack = false;
    std::int64_t Pot = 0;  // chips
    bool HasDouble = false;
    GameResult Result = GameResult::None;
    bool HasBusts = false;

private:
    // A hand never holds more than five cards; room for a few more keeps it allocation-free.
    static constexpr std::size_t _CARD_CAPACITY = 8;
};
