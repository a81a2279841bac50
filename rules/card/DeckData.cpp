#include "rules/card/DeckData.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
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
    const std::size_t total =
        static_cast<std::size_t>(numberDeck) * CardData::_SUIT_COUNT * CardData::_RANK_COUNT;
    _owned.reserve(total);
    _cardData.reserve(total);
    for (int deck = 0; deck < numberDeck; ++deck) {
        for (int suit = 0; suit < CardData::_SUIT_COUNT; ++suit) {
            for (int rank = 0; rank < CardData::_RANK_COUNT; ++rank) {
                _owned.push_back(std::make_unique<CardData>(static_cast<CardData::Rank>(rank),
                                                            static_cast<CardData::Suit>(suit)));
                _cardData.push_back(_owned.back().get());
            }
        }
    }
}

void DeckData::Shuffle() {
    Engine::RandomSource& random = Engine::Random::Current();
    const int n = static_cast<int>(_cardData.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.Range(i, n);
        std::swap(_cardData[static_cast<std::size_t>(i)], _cardData[static_cast<std::size_t>(j)]);
        _cardData[static_cast<std::size_t>(i)]->IsClose = true;
    }
}

CardData* DeckData::Pop() {
    if (_cardData.empty()) {
        Engine::Log::Error("A card was drawn from an empty shoe");
        return nullptr;
    }
    CardData* card = _cardData.pop_front();
    card->IsClose = false;
    return card;
}

CardData* DeckData::PopRandom() {
    if (_cardData.empty()) {
        Engine::Log::Error("A card was drawn from an empty shoe");
        return nullptr;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_cardData.size()));
    CardData* card = _cardData.erase(static_cast<std::size_t>(index));
    card->IsClose = false;
    return card;
}
