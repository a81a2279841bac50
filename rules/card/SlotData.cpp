/*
 * Clears a hand's round state and takes its cards out, keeping the running totals in step.
 */
#include "rules/card/SlotData.h"

#include "rules/card/DeckData.h"

// Leaves the cards and their totals alone.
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
    // Needs IsClose unchanged since the card was counted in.
    Count(*card, -1);
    return card;
}

void SlotData::ReturnCards(DeckData& shoe) {
    for (CardData* card : cardDatas) shoe.AddCard(card);
    cardDatas.clear();
    _sum = _aces = _closedSum = _closedAces = 0;
}
