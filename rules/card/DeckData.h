#pragma once

#include <memory>
#include <vector>

#include "rules/card/CardData.h"
#include "rules/card/CardList.h"

// The shoe. It owns its card objects for its whole life; the cards travel into hands by
// pointer and come back at the end of every round.
class DeckData {
public:
    DeckData() = default;
    DeckData(const DeckData&) = delete;
    DeckData& operator=(const DeckData&) = delete;

    // Fills the shoe with `DefaultSetting::NumberDeck` decks, read at this moment.
    void CreateDeck();
    // Fills the shoe with `numberDeck` decks (at least one), each Heart A..K to Spade A..K.
    // Hazard: destroys the previous cards, so it may only run while no hand holds one.
    void CreateDeck(int numberDeck);

    // A uniform Fisher-Yates shuffle; every card ends face down.
    void Shuffle();
    // The top card, turned face up; none when the shoe is empty.
    CardData* Pop();
    // A card from a uniformly chosen position, turned face up; none when the shoe is empty.
    CardData* PopRandom();
    void AddCard(CardData* card) { _cardData.push_back(card); }
    template <typename Cards>
    void AddCard(const Cards& cards) {
        for (CardData* card : cards) _cardData.push_back(card);
    }

    // The shoe's own list, not a copy: the dealing logic searches it and removes from it.
    CardList& GetCards() { return _cardData; }
    const CardList& GetCards() const { return _cardData; }
    // Every card the shoe owns, in or out of the list.
    std::size_t CardCount() const { return _owned.size(); }

private:
    std::vector<std::unique_ptr<CardData>> _owned;
    CardList _cardData;
};
