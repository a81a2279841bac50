/*
 * Draws one hand: its row of cards, score badge, bet pots and result tag. Cards and chips are held
 * as plain pointers in _cardList and _chipList, and the views themselves are made and taken back
 * elsewhere. Whenever a card is added or popped, Resize computes the row's width and
 * UpdateCardPosition then slides the cards to places worked out from it. The focus flag is
 * remembered, so a card that arrives later looks like the rest of the hand.
 */
#include "table/SlotView.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "rules/card/HandTotal.h"
#include "rules/controller/GameController.h"
#include "table/CardView.h"
#include "table/ChipStack.h"
#include "table/ChipUI.h"
#include "table/ChipUIPool.h"
#include "table/HandBadge.h"

namespace {

constexpr float _TIME_ARRANGE = 0.5f;  // seconds for a pot's chips to settle
// Canvas units of the slot: the tallest pot stack that stays below the hand's cards.
constexpr float _POT_STACK_HEIGHT = 24;
constexpr float _TIME_CHIP_RESULT = 0.25f;  // seconds for a chip to reach the winner
constexpr float _RESULT_DISTANCE = 900;     // canvas units from a pot to the winner's side
constexpr float _TIME_BADGE = 0.25f;        // seconds of the result badge's pop
// Where the first card's centre sits from the hand's left edge: half a card, minus the
// half unit that keeps the row's spacing whole.
constexpr float _FIRST_CARD_OFFSET = 52;

// Lets ChipsInPot return a reference even for a pot that holds no chips.
const std::vector<ChipUI*> _noChips;

}  // namespace

void SlotView::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_scoreText", _scoreText);
    references.Bind("_scorePanel", _scorePanel);
    references.Bind("_cardPanel", _cardPanel);
    references.Bind("_potList", _potList);
    references.Bind("_resultBadge", _resultBadge);
    references.Bind("_resultText", _resultText);
    references.Bind("_widthScore", _widthScore);
    references.Bind("_widthSoftScore", _widthSoftScore);
    references.Bind("_softScoreBorder", _softScoreBorder);
    // ShowScore reads four border values by index, so the list is brought to exactly four, with
    // zeros for those the layout leaves out.
    _softScoreBorder.resize(4, 0.0f);
}

// Forgets the chips but keeps the cards, and Resize measures the cards still listed. Call
// ReturnCards first to get back to an empty hand's width.
void SlotView::Reset() {
    Resize();
    _scorePanel->GetNode()->SetActive(false);
    HideResult();
    _isFocus = true;
    _chipList.clear();
}

void SlotView::AddCard(CardView* cardView) {
    if (_isFocus)
        cardView->Focus();
    else
        cardView->UnFocus();
    _cardList.push_back(cardView);
    Engine::Node* node = cardView->GetNode();
    node->SetParent(_cardPanel, true);
    node->localScale = {1, 1, 1};
    node->localRotation = 0;
    // The width must be updated before the positions, which are counted from the row's left edge.
    Resize();
    UpdateCardPosition();
}

// Takes the newest card, or gives null for an empty hand. The card keeps its parent node and
// place; moving it is up to the caller, while the remaining cards close up around the centre.
CardView* SlotView::PopCard() {
    if (_cardList.empty()) return nullptr;
    CardView* card = _cardList.back();
    _cardList.pop_back();
    Resize();
    UpdateCardPosition();
    return card;
}

// Empties the hand without resizing it or moving a card, so the cards can fly off from where they
// lie.
std::vector<CardView*> SlotView::ReturnCards() {
    std::vector<CardView*> cards;
    cards.swap(_cardList);
    return cards;
}

void SlotView::FlipCardAtIndex(int index, const CardData& cardData) {
    if (index < 0 || index >= static_cast<int>(_cardList.size())) return;
    _cardList[index]->Flip(cardData);
}

void SlotView::ShowScore(int score, bool soft, bool hasEffect) {
    // A soft hand shows both of its totals, the lower one first, unless the higher is exactly the
    // point limit, when that total stands alone.
    const bool both = soft && score != GameController::_POINT_LIMIT;
    _scoreText->SetText(both ? std::to_string(score - HandTotal::_ACE_BONUS) + " / " + std::to_string(score)
                             : std::to_string(score));
    const float width = both ? _widthSoftScore : _widthScore;
    _scorePanel->GetNode()->size.x = width;
    _scorePanel->border = both ? Engine::SpriteBorder{_softScoreBorder[0], _softScoreBorder[1],
                                                      _softScoreBorder[2], _softScoreBorder[3]}
                               : Engine::SpriteBorder{};
    _scoreText->GetNode()->size.x = width;
    Engine::Node* badge = _scorePanel->GetNode();
    // A badge already on screen only gets its new text and width; fading it in again at each card
    // would make it blink.
    if (badge->ActiveSelf()) return;
    badge->SetActive(true);
    if (hasEffect) {
        _scorePanel->color = {1, 1, 1, 0};
        Engine::Tweens::Fade(*_scorePanel, 1, _TIME_FADE);
    } else {
        _scorePanel->color = {1, 1, 1, 1};
    }
}

void SlotView::HideScore(bool hasEffect) {
    Engine::Node* badge = _scorePanel->GetNode();
    if (!hasEffect) {
        badge->SetActive(false);
        return;
    }
    // A fade-in may still be running on the panel, and it would pull the alpha up against this
    // fade-out.
    Engine::Tween::Kill(*_scorePanel);
    badge->SetActive(true);
    _scorePanel->color = {1, 1, 1, 1};
    Engine::Tweens::Fade(*_scorePanel, 0, _TIME_FADE).OnComplete([badge] { badge->SetActive(false); });
}

void SlotView::Focus() {
    _isFocus = true;
    for (CardView* card : _cardList) card->Focus();
}

void SlotView::UnFocus() {
    _isFocus = false;
    for (CardView* card : _cardList) card->UnFocus();
}

void SlotView::Resize() {
    const auto count = static_cast<float>(_cardList.size());
    // Each card after the first adds one _RANGE_X: three cards take _WIDTH_CARD + 2 * _RANGE_X.
    // The separate case matters for an empty hand, which keeps the width of one card.
    _widthSlot = _cardList.size() < 2 ? _WIDTH_CARD : _RANGE_X * count + (_WIDTH_CARD - _RANGE_X);
    _cardPanel->size = {_widthSlot, _HEIGHT_CARD};
    GetNode()->size = {_widthSlot, _HEIGHT_CARD};
}

void SlotView::UpdateCardPosition() {
    for (std::size_t i = 0; i < _cardList.size(); ++i) {
        // The row is centred on 0, so its left edge is at minus half the width. Another card moves
        // that edge left by half a _RANGE_X, which is why the whole row slides and not just the
        // new card.
        const float x = -_widthSlot / 2 + _FIRST_CARD_OFFSET + _RANGE_X * static_cast<float>(i);
        Engine::Node* node = _cardList[i]->GetNode();
        // Done in list order, this leaves the siblings in the same order as the cards, with the
        // newest last.
        node->SetAsLastSibling();
        Engine::Tween::LocalMove(*node, {x, 0, 0}, _TIME_MOVE);
    }
}

void SlotView::AddChipToPotAtIndex(int potIndex, ChipUI* chip) {
    // An index without a pot node is ignored: the chip keeps its parent and is not listed.
    if (potIndex < 0 || potIndex >= static_cast<int>(_potList.size())) return;
    chip->GetNode()->SetParent(_potList[potIndex], true);
    _chipList[potIndex].push_back(chip);
}

void SlotView::ArrangeChip(int potIndex) {
    auto pot = _chipList.find(potIndex);
    if (pot == _chipList.end()) return;
    ChipStack::Arrange(pot->second, _POT_STACK_HEIGHT, _TIME_ARRANGE);
}

void SlotView::Double(ChipUIPool& chipUIPool) {
    // Copy first: adding to pot 1 must not disturb the walk over pot 0.
    const std::vector<ChipUI*> stake = ChipsInPot(0);
    // One chip is popped for each chip of the stake, so three chips in pot 0 put three in pot 1
    // and the first stake stays where it is.
    for (ChipUI* chip : stake) AddChipToPotAtIndex(1, chipUIPool.Pop(*chip, GetNode()));
    ArrangeChip(1);
}

void SlotView::MoveChipResultAction(GameResult gameResult, const std::function<void(ChipUI*)>& action) {
    // Only a loss sends the chips towards positive y; a tie goes the same way as a win.
    const float y = gameResult == GameResult::Lose ? _RESULT_DISTANCE : -_RESULT_DISTANCE;
    for (auto& [potIndex, chips] : _chipList) {
        for (ChipUI* chip : chips) {
            Engine::Tween::LocalMove(*chip->GetNode(), {0, y, 0}, _TIME_CHIP_RESULT)
                .OnComplete([action, chip] {
                    if (action) action(chip);
                });
        }
    }
}

const std::vector<ChipUI*>& SlotView::ChipsInPot(int potIndex) const {
    auto pot = _chipList.find(potIndex);
    return pot == _chipList.end() ? _noChips : pot->second;
}

void SlotView::ShowResult(const HandBadge& badge) {
    // An empty text means there is nothing to tag, so a tag already shown is left as it is.
    if (badge.text.empty()) return;
    // A hand tagged BUST as it busts keeps its tag, without a second pop, when it settles.
    if (_resultBadge->ActiveSelf() && _resultText->GetText() == badge.text) return;
    _resultText->SetText(badge.text);
    _resultText->color = badge.color;
    _resultBadge->SetActive(true);
    _resultBadge->localScale = {0, 0, 0};
    Engine::Tween::Scale(*_resultBadge, {1, 1, 1}, _TIME_BADGE);
}

void SlotView::HideResult() {
    _resultBadge->SetActive(false);
}

bool SlotView::IsResultShown() const {
    return _resultBadge->ActiveSelf();
}

const std::string& SlotView::ScoreText() const {
    return _scoreText->GetText();
}

const std::string& SlotView::ResultText() const {
    return _resultText->GetText();
}

BJ_REGISTER_COMPONENT(SlotView);
