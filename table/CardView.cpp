/*
 * Draws a card by choosing sprites for its rank and suit, with a back node switched on for a
 * face-down card and a dark layer for an unfocused one. UpdateData sets all of these at once, so a
 * recycled view carries nothing over from its last card. Flip calls it halfway through a pair of
 * horizontal scale tweens.
 */
#include "table/CardView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "screenkit/PathResource.h"
#include "screenkit/ResourceManager.h"

using Constant::PathResource;

namespace {

bool IsRed(CardData::Suit suit) {
    return suit == CardData::Suit::Heart || suit == CardData::Suit::Diamond;
}

const char* SuitPath(CardData::Suit suit) {
    switch (suit) {
        case CardData::Suit::Heart:
            return PathResource::HeartSuit;
        case CardData::Suit::Diamond:
            return PathResource::DiamondSuit;
        case CardData::Suit::Club:
            return PathResource::ClubSuit;
        case CardData::Suit::Spade:
            return PathResource::SpadeSuit;
    }
    // Reached only by a value that matches none of the four suits above.
    return "";
}

// Court cards have one picture per colour, so the kings of hearts and diamonds share KingRedImage.
// The other ranks, the ace included, show their suit instead.
const char* BigPicturePath(CardData::Rank rank, CardData::Suit suit) {
    const bool red = IsRed(suit);
    switch (rank) {
        case CardData::Rank::J:
            return red ? PathResource::JackRedImage : PathResource::JackBlackImage;
        case CardData::Rank::Q:
            return red ? PathResource::QueenRedImage : PathResource::QueenBlackImage;
        case CardData::Rank::K:
            return red ? PathResource::KingRedImage : PathResource::KingBlackImage;
        default:
            return SuitPath(suit);
    }
}

void SetCardSprite(Engine::Image* image, const char* path) {
    image->SetSprite(ResourceManager::GetSprite(path));
    // The same image shows a suit on one card and a court figure on the next, so its size has to
    // follow the new sprite.
    image->SetNativeSize();
}

}  // namespace

void CardView::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_number", _number);
    references.Bind("_smallSuit", _smallSuit);
    references.Bind("_bigSuit", _bigSuit);
    references.Bind("_back", _back);
    references.Bind("_blackLayer", _blackLayer);
}

void CardView::UpdateData(CardData::Rank rank, CardData::Suit suit, bool isClose) {
    UpdateNumber(rank, suit);
    UpdateSmallSuit(suit);
    UpdateBigSuit(rank, suit);
    SetBack(isClose);
    // A view may come back from the pool with its dark layer still on, so a new card starts
    // without it.
    Focus();
}

void CardView::UpdateNumber(CardData::Rank rank, CardData::Suit suit) {
    const int index = static_cast<int>(rank);
    // A rank outside the table of number sprites leaves the glyph and its colour as they were.
    if (index < 0 || index >= CardData::_RANK_COUNT) return;
    SetCardSprite(_number, PathResource::Numbers[index]);
    _number->color = IsRed(suit) ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 0, 0, 1};
}

void CardView::UpdateSmallSuit(CardData::Suit suit) {
    SetCardSprite(_smallSuit, SuitPath(suit));
}

void CardView::UpdateBigSuit(CardData::Rank rank, CardData::Suit suit) {
    SetCardSprite(_bigSuit, BigPicturePath(rank, suit));
}

void CardView::SetBack(bool isClose) {
    _back->GetNode()->SetActive(isClose);
}

void CardView::Focus() {
    _blackLayer->SetActive(false);
}

void CardView::UnFocus() {
    _blackLayer->SetActive(true);
}

void CardView::Flip(const CardData& cardData) {
    Engine::Node* node = GetNode();
    const float half = _TIME_FLIP / 2;
    // The caller's card is kept by address and read when the first half ends, 0.15 s later at
    // normal pace. It must live until then, and a change to its IsClose before that moment is what
    // gets shown.
    const CardData* card = &cardData;
    Engine::Tween::ScaleX(*node, 0, half).OnComplete([this, card] {
        UpdateData(card->RankCard(), card->SuitCard(), card->IsClose);
    });
    // Both tweens are started now; the delay makes the widening begin as the narrowing ends.
    Engine::Tween::ScaleX(*node, 1, half).SetDelay(half);
}

BJ_REGISTER_COMPONENT(CardView);
