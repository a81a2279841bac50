/*
 * Keeps the round's text log in three labels, whose own text is the only record of the cards.
 * Clear starts a round, AddCard appends to a hand's label, and Split rewrites both player labels
 * and sizes them. ShowResult then overwrites the cards, and EndRound restores the sizes.
 */
#include "table/RoundLog.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "rules/card/CardData.h"

namespace {

constexpr float _SCALE_HAND_LABEL_IN_PLAY = 1.1f;
constexpr float _SCALE_HAND_LABEL_WAITING = 0.9f;
constexpr const char* _CARD_LOG_SEPARATOR = " -- ";

void Append(Engine::Label* label, const std::string& text) {
    label->SetText(label->GetText() + text);
}

void ScaleLabel(Engine::Label* label, float scale) {
    label->GetNode()->localScale = {scale, scale, 1};
}

}  // namespace

RoundLog::RoundLog(Engine::Label* playerSlot1, Engine::Label* playerSlot2, Engine::Label* dealerCard)
    : _playerSlot1(playerSlot1), _playerSlot2(playerSlot2), _dealerCard(dealerCard) {}

// Leaves the label scales alone: after a split it is EndRound that brings them back to 1.
void RoundLog::Clear() {
    _playerSlot1->SetText("");
    _playerSlot2->SetText("");
    _dealerCard->SetText("");
    _playerSlot2->GetNode()->SetActive(false);
}

void RoundLog::AddCard(Seat seat, Slot slot, const CardData& card) {
    Append(HandLabel(seat, slot), card.ToString() + _CARD_LOG_SEPARATOR);
}

void RoundLog::Split(const CardData& cardSlot1, const CardData& cardSlot2) {
    _playerSlot2->GetNode()->SetActive(true);
    // The first label already lists both cards of the pair, so it is overwritten rather than
    // appended to; each hand starts again from one card.
    _playerSlot1->SetText(cardSlot1.ToString() + _CARD_LOG_SEPARATOR);
    _playerSlot2->SetText(cardSlot2.ToString() + _CARD_LOG_SEPARATOR);
    ScaleLabel(_playerSlot1, _SCALE_HAND_LABEL_IN_PLAY);
    ScaleLabel(_playerSlot2, _SCALE_HAND_LABEL_WAITING);
}

void RoundLog::SwitchToSecondHand() {
    ScaleLabel(_playerSlot2, _SCALE_HAND_LABEL_IN_PLAY);
    ScaleLabel(_playerSlot1, _SCALE_HAND_LABEL_WAITING);
}

// Both hands write to the one dealer label, so the later call decides its text: Lose for slot 1,
// then Tie for slot 2, leaves "Tie". None changes no label.
void RoundLog::ShowResult(Slot slot, GameResult result) {
    const std::string hand = slot == Slot::Slot_1 ? "Slot 1 " : "Slot 2 ";
    Engine::Label* label = HandLabel(Seat::Player_1, slot);
    switch (result) {
        case GameResult::Win:
            label->SetText(hand + "Win");
            _dealerCard->SetText("");
            break;
        case GameResult::Lose:
            label->SetText(hand + "Lose");
            _dealerCard->SetText("Dealer Win");
            break;
        case GameResult::Tie:
            label->SetText(hand + "Tie");
            _dealerCard->SetText("Tie");
            break;
        case GameResult::None:
            break;
    }
}

void RoundLog::EndRound() {
    ScaleLabel(_playerSlot1, 1);
    ScaleLabel(_playerSlot2, 1);
    _playerSlot2->GetNode()->SetActive(false);
}

// The slot is ignored for the dealer, who has a single label.
Engine::Label* RoundLog::HandLabel(Seat seat, Slot slot) const {
    if (seat == Seat::Dealer) return _dealerCard;
    return slot == Slot::Slot_1 ? _playerSlot1 : _playerSlot2;
}
