#include "rules/card/SlotData.h"

void SlotData::Reset() {
    Pot = 0;
    Score = 0;
    HasAce = false;
    AllowShowSurrender = true;
    IsSurrender = false;
    HasBlackJack = false;
    Result = GameResult::None;
    HasDouble = false;
    HasBusts = false;
}

CardData* SlotData::PopCard() {
    if (cardDatas.empty()) return nullptr;
    CardData* card = cardDatas.back();
    cardDatas.pop_back();
    return card;
}

std::vector<CardData*> SlotData::ReturnCards() {
    std::vector<CardData*> cards(cardDatas.begin(), cardDatas.end());
    cardDatas.clear();
    return cards;
}
