#pragma once

#include "rules/card/GameDefine.h"

namespace Engine {
class Label;
}  // namespace Engine

class CardData;

// The round's card log: one label per player hand and one for the dealer, each listing the
// cards it was dealt as they become visible, then the hand's result. The hand in play is shown
// larger than the one waiting while the player holds two.
class RoundLog {
public:
    RoundLog(Engine::Label* playerSlot1, Engine::Label* playerSlot2, Engine::Label* dealerCard);

    // A new round: every label empty, the second hand's hidden.
    void Clear();
    // Appends a card to the log of the hand it went to.
    void AddCard(Seat seat, Slot slot, const CardData& card);
    // The player's pair became two hands of one card each, the first in play.
    void Split(const CardData& cardSlot1, const CardData& cardSlot2);
    // The second hand is in play now.
    void SwitchToSecondHand();
    // The hand's result replaces its cards; the dealer's label tells the dealer's side of it.
    void ShowResult(Slot slot, GameResult result);
    // The round is over: both hands back to their size, the second hand's label hidden. The
    // texts stay until the next round clears them.
    void EndRound();

private:
    Engine::Label* HandLabel(Seat seat, Slot slot) const;

    Engine::Label* _playerSlot1;
    Engine::Label* _playerSlot2;
    Engine::Label* _dealerCard;
};
