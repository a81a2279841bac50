#pragma once

#include "rules/command/GameCommands.h"
#include "rules/controller/GameController.h"

class CardData;
class SlotData;

// The basic strategy for this table's rules, the one table behind both the simulator's `basic`
// player and the table's hint: the dealer stands on every 17, there is no look at the hole card
// (a dealer blackjack only counts as 21), surrender is allowed as the first decision on a hand,
// double on any two cards (also after the split), one split, and an unsplit hand that reaches
// five cards wins at once. Columns are the dealer's card 2..10, A; H hit, S stand, D double
// (else hit), d double (else stand), R surrender (else hit), P split.
//
//   hard  5-8  HHHHHHHHHH       soft 13-14 (A2,A3) HHHDDHHHHH     pair A,A  PPPPPPPPPP
//   hard  9    HDDDDHHHHH       soft 15-16 (A4,A5) HHDDDHHHHH     pair 2,2  PPPPPPHHHH
//   hard 10    DDDDDDDDHH       soft 17 (A6)       HDDDDHHHHH     pair 3,3  PPPPPPHHHH
//   hard 11    DDDDDDDDHH       soft 18 (A7)       SddddSSHHH     pair 4,4  HHHPPHHHHH
//   hard 12    HHSSSHHHHH       soft 19-21         SSSSSSSSSS     pair 5,5  as hard 10
//   hard 13-14 SSSSSHHHHH                                         pair 6,6  PPPPPHHHHH
//   hard 15    SSSSSHHHRH                                         pair 7,7  PPPPPPHHHH
//   hard 16    SSSSSHHRRR                                         pair 8,8  PPPPPPPPPP
//   hard 17+   SSSSSSSSSS                                         pair 9,9  PPPPPSPPSS
//                                                                 pair 10s  SSSSSSSSSS
// 11 is not doubled against a ten or an ace, where an unseen dealer blackjack takes both
// stakes. An unsplit hand of four cards hits on hard 15 or less: a fifth card that does not
// bust wins outright. Insurance is never taken.
//
// The table assumes an honest shoe: where the dealing is steered towards an outcome, it is the
// best play only on average over honest shoes.
class BasicStrategy {
public:
    // The action for `hand` against the dealer's face-up card, among those `offer` allows;
    // `isSplit` when the player's pair has been split.
    static GameController::PlayerAction Decide(const ActiveActionCommand& offer, const SlotData& hand,
                                               const CardData& dealerUp, bool isSplit);
};
