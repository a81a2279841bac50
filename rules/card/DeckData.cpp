/*
 * Builds the shoe and carries out the draws that are not simply the top card. Cards live in the
 * owning deque, while the list holds pointers to those still in the shoe. The pool size and the
 * per-value counts describe that list, so code that changes it must update them or mark the counts
 * stale.
 */
#include "rules/card/DeckData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "profile/DefaultSetting.h"

void DeckData::CreateDeck() {
    CreateDeck(DefaultSetting::LoadAsset()->NumberDeck);
}

void DeckData::CreateDeck(int numberDeck) {
    if (numberDeck < 1) {
        // An empty shoe would be drawn from without any check later in the round.
        Engine::Log::Warning("The shoe needs at least one deck; using one instead of " +
                             std::to_string(numberDeck));
        numberDeck = 1;
    }
    _owned.clear();
    _cardData.clear();
    _pool = 0;
    // The cards below go straight into the list, bypassing AddCard and its counting, so the next
    // count by value starts afresh.
    _countsStale = true;
    _cardData.reserve(static_cast<std::size_t>(numberDeck) * CardData::_SUIT_COUNT * CardData::_RANK_COUNT);
    for (int deck = 0; deck < numberDeck; ++deck) {
        for (int suit = 0; suit < CardData::_SUIT_COUNT; ++suit) {
            for (int rank = 0; rank < CardData::_RANK_COUNT; ++rank) {
                _cardData.push_back(&_owned.emplace_back(static_cast<CardData::Rank>(rank),
                                                         static_cast<CardData::Suit>(suit)));
            }
        }
    }
}

CardList& DeckData::GetCards() {
    // The remaining steps of the shuffle, over the cards not placed yet.
    const int n = static_cast<int>(_pool);
    // The last step can only swap a card with itself, but it still has to run to turn that card
    // face down.
    for (int i = 0; i < n; ++i) {
        const int j = Draw(i, n);
        _cardData.Swap(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
        _cardData.At(static_cast<std::size_t>(i))->IsClose = true;
    }
    _pool = 0;
    // The caller can change the list through the returned reference, which the counts would not
    // notice.
    _countsStale = true;
    return _cardData;
}

void DeckData::Recount() const {
    _valueCount.fill(0);
    for (std::size_t i = 0; i < _cardData.size(); ++i)
        ++_valueCount[static_cast<std::size_t>(_cardData[i]->Value())];
    _countsStale = false;
}

CardData* DeckData::TakeAt(std::size_t index) {
    CardData* card = _cardData.erase(index);
    --_valueCount[static_cast<std::size_t>(card->Value())];
    // A card from the pool has not been turned face down by the shuffle yet, so that happens here.
    // Taking index 10 from a pool of 52 leaves 51; a card below the pool leaves its size alone.
    if (index < _pool) {
        --_pool;
        card->IsClose = true;
    }
    return card;
}

CardData* DeckData::DrawnFromEmpty() {
    Engine::Log::Error("A card was drawn from an empty shoe");
    return nullptr;
}

int DeckData::DrawFromCurrent(int minInclusive, int maxExclusive) {
    return Engine::Random::Range(minInclusive, maxExclusive);
}

CardData* DeckData::PopRandom() {
    if (_cardData.empty()) return DrawnFromEmpty();
    // A uniform position needs no shuffle step first, as the order of the cards does not affect
    // the odds.
    const int index = Draw(0, static_cast<int>(_cardData.size()));
    CardData* card = TakeAt(static_cast<std::size_t>(index));
    card->IsClose = false;
    return card;
}

int DeckData::CountInRange(int minValue, int maxValue) const {
    if (_countsStale) Recount();
    int count = 0;
    // Clamping keeps the index inside the counted values: a range of 0 to 3 adds up slots 1, 2 and
    // 3.
    for (int value = std::max(minValue, 1); value <= std::min(maxValue, 10); ++value) {
        count += _valueCount[static_cast<std::size_t>(value)];
    }
    return count;
}

CardData* DeckData::TakeInRange(int minValue, int maxValue, int index) {
    const std::size_t place = _cardData.FindInRange(minValue, maxValue, index);
    // The list reports its size when there is no such card, so an index from 0 to CountInRange - 1
    // finds one and others give nullptr.
    return place < _cardData.size() ? TakeAt(place) : nullptr;
}
