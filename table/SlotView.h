#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/card/GameDefine.h"

namespace Engine {
class Image;
class Label;
class Node;
}  // namespace Engine

class CardData;
class CardView;
class ChipUI;
class ChipUIPool;
struct HandBadge;

// One hand on the table: a row of overlapping cards, a score badge and the chip pots staked
// on it. It holds no game logic; the command player drives it.
class SlotView : public Engine::Component {
public:
    static constexpr float _WIDTH_CARD = 105;   // canvas units
    static constexpr float _HEIGHT_CARD = 167;  // canvas units
    static constexpr float _TIME_FADE = 0.1f;   // seconds, score badge
    static constexpr float _TIME_MOVE = 0.35f;  // seconds, card slide
    static constexpr float _RANGE_X = 50;       // canvas units between overlapping cards

    void BindReferences(Engine::SceneReferences& references) override;

    void Reset();
    void AddCard(CardView* cardView);
    CardView* PopCard();
    std::vector<CardView*> ReturnCards();
    void FlipCardAtIndex(int index, const CardData& cardData);
    // A soft total shows both of its values, "4 / 14", until it is 21: then 21 is all it can be.
    void ShowScore(int score, bool soft, bool hasEffect);
    void HideScore(bool hasEffect);
    void Focus();
    void UnFocus();
    void Resize();
    void UpdateCardPosition();
    void AddChipToPotAtIndex(int potIndex, ChipUI* chip);
    void ArrangeChip(int potIndex);
    void Double(ChipUIPool& chipUIPool);
    void MoveChipResultAction(GameResult gameResult, const std::function<void(ChipUI*)>& action);
    // The badge over the cards that tells how the hand ended; it stays until the cards go.
    void ShowResult(const HandBadge& badge);
    void HideResult();

    float WidthSlot() const { return _widthSlot; }
    bool IsFocus() const { return _isFocus; }
    const std::vector<CardView*>& Cards() const { return _cardList; }
    const std::vector<ChipUI*>& ChipsInPot(int potIndex) const;
    const std::string& ScoreText() const;
    bool IsResultShown() const;
    const std::string& ResultText() const;

private:
    Engine::Label* _scoreText = nullptr;
    Engine::Image* _scorePanel = nullptr;
    Engine::Node* _cardPanel = nullptr;
    std::vector<Engine::Node*> _potList;
    Engine::Node* _resultBadge = nullptr;
    Engine::Label* _resultText = nullptr;
    // Canvas units of the score badge, and of the badge with both totals of a soft hand, which
    // is drawn in nine slices with these insets ([left, bottom, right, top]) to keep its round
    // ends; at its own size the badge is drawn whole.
    float _widthScore = 64;
    float _widthSoftScore = 116;
    std::vector<float> _softScoreBorder;
    std::vector<CardView*> _cardList;
    float _widthSlot = _WIDTH_CARD;
    bool _isFocus = true;
    std::map<std::int32_t, std::vector<ChipUI*>> _chipList;
};
