#pragma once

#include "engine/scene/Component.h"
#include "rules/card/CardData.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

// One card on the table, drawn from the cached card sprites: a rank glyph tinted by colour,
// a small suit, a big suit or court figure, a back for a face-down card and a dark overlay
// for a card of a hand that is not in play.
class CardView : public Engine::Component {
public:
    // A whole flip; the face changes at its middle, while the card is edge-on.
    static constexpr float _TIME_FLIP = 0.3f;

    void BindReferences(Engine::SceneReferences& references) override;

    void UpdateData(CardData::Rank rank, CardData::Suit suit, bool isClose);
    void UpdateNumber(CardData::Rank rank, CardData::Suit suit);
    void UpdateSmallSuit(CardData::Suit suit);
    void UpdateBigSuit(CardData::Rank rank, CardData::Suit suit);
    void SetBack(bool isClose);
    void Focus();
    void UnFocus();
    // Turns the card over to show `cardData` as it is when the face is set.
    void Flip(const CardData& cardData);

private:
    Engine::Image* _number = nullptr;
    Engine::Image* _smallSuit = nullptr;
    Engine::Image* _bigSuit = nullptr;
    Engine::Image* _back = nullptr;
    Engine::Node* _blackLayer = nullptr;
};
