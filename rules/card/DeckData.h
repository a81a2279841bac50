#pragma once

#include <array>
#include <deque>

#include "engine/core/Random.h"
#include "rules/card/CardData.h"
#include "rules/card/CardList.h"

// The shoe. It owns its card objects for its whole life; the cards travel into hands by
// pointer and come back at the end of every round.
//
// The shuffle is a uniform Fisher-Yates shuffle carried out lazily: `Shuffle` marks every card
// of the shoe as not yet placed (the pool), and each step of the shuffle runs only when a card
// is taken from the top. A round uses a dozen cards of a shoe of hundreds, so it pays for a
// dozen steps. Every way of taking a card sees the same chances as after a complete shuffle:
// the top card is a uniform pick from the pool, a random position is a uniform pick from the
// shoe, and a search by value picks uniformly among the matching cards. Cards added after the
// shuffle lie below the pool, in order. Reading the list (`GetCards`) completes the shuffle
// first, so the list is always seen in its final order.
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

    // The source of every draw of the shoe and of the dealing logic: the thread's current one
    // (which tests script), or the generator handed over here, drawn from without the
    // thread-local look-up and the virtual call of the current one. It must outlive its use;
    // nullptr goes back to the current source.
    void UseGenerator(Engine::DefaultRandomSource* generator) { _generator = generator; }
    // A uniform integer in [minInclusive, maxExclusive) from that source.
    int Draw(int minInclusive, int maxExclusive) {
        if (_generator != nullptr) [[likely]]
            return _generator->Range(minInclusive, maxExclusive);
        return DrawFromCurrent(minInclusive, maxExclusive);
    }

    // A uniform shuffle; every card ends face down.
    void Shuffle() { _pool = _cardData.size(); }
    // The top card, turned face up; none when the shoe is empty. Inline: a round draws a dozen.
    CardData* Pop() {
        if (_cardData.empty()) return DrawnFromEmpty();
        std::size_t taken = 0;
        if (_pool > 0) {
            // One step of the shuffle: the top place gets a uniform pick from the pool, and the
            // card that lay on top takes the pick's place.
            taken = static_cast<std::size_t>(Draw(0, static_cast<int>(_pool)));
            --_pool;
        }
        CardData* card = _cardData.ReplaceWithTop(taken);
        --_valueCount[static_cast<std::size_t>(card->Value())];
        card->IsClose = false;
        return card;
    }
    // A card from a uniformly chosen position, turned face up; none when the shoe is empty.
    CardData* PopRandom();
    void AddCard(CardData* card) {
        _cardData.push_back(card);
        ++_valueCount[static_cast<std::size_t>(card->Value())];
    }
    template <typename Cards>
    void AddCard(const Cards& cards) {
        for (CardData* card : cards) AddCard(card);
    }

    // The cards whose value lies in [minValue, maxValue], and the `index`-th of them in shoe
    // order, taken out of the shoe with its face-down flag as it is.
    int CountInRange(int minValue, int maxValue) const;
    CardData* TakeInRange(int minValue, int maxValue, int index);

    // The shoe's own list, in its final order: a pending shuffle is completed first. Whoever
    // holds it may reorder or remove cards; the shoe recounts its cards at the next search.
    CardList& GetCards();
    std::size_t Size() const { return _cardData.size(); }
    // Every card the shoe owns, in or out of the list.
    std::size_t CardCount() const { return _owned.size(); }

private:
    CardData* TakeAt(std::size_t index);
    // Logs the draw and gives none.
    static CardData* DrawnFromEmpty();
    // Kept out of line, so that the generator's draw stays small enough to inline where a card is taken.
    static int DrawFromCurrent(int minInclusive, int maxExclusive);
    void Recount() const;

    std::deque<CardData> _owned;  // one block of cards, never moved
    CardList _cardData;
    // Cards at the top of the list whose place the pending shuffle has not chosen yet.
    std::size_t _pool = 0;
    // How many cards of each value (1 to 10) the list holds, so that a search by value knows
    // its candidates without a pass over the shoe.
    mutable std::array<int, 11> _valueCount{};
    mutable bool _countsStale = false;
    Engine::DefaultRandomSource* _generator = nullptr;
};
