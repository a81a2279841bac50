#pragma once

#include <string_view>

#include "rules/command/GameCommands.h"
#include "rules/controller/GameController.h"

class CardData;
class SlotData;

// How a simulated player chooses, from what the table offers (the flags of the last
// ActiveActionCommand), its hand and the dealer's face-up card.
//
// `basic` is a basic strategy for this table's rules: the dealer stands on every 17, there is
// no look at the hole card (a dealer blackjack only counts as 21), surrender is allowed as the
// first decision on a hand, double on any two cards (also after the split), one split, and an
// unsplit hand that reaches five cards wins at once. Columns are the dealer's card 2..10, A;
// H hit, S stand, D double (else hit), d double (else stand), R surrender (else hit), P split.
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
// `never-bust` hits only while the hand's score is 11 or less; `dealer-mimic` hits while it is
// below 17; neither doubles, splits, surrenders or takes insurance. `random` picks uniformly
// among the actions offered and answers the insurance offer at random: the invariant run.
class Strategy {
public:
    enum class Kind { Basic, NeverBust, DealerMimic, Random };

    static bool Parse(std::string_view name, Kind& kind);
    static std::string_view Name(Kind kind);

    explicit Strategy(Kind kind) : _kind(kind) {}

    GameController::PlayerAction Decide(const ActiveActionCommand& offer, const SlotData& hand,
                                        const CardData& dealerUp, bool isSplit) const;
    bool TakeInsurance() const;

private:
    GameController::PlayerAction Basic(const ActiveActionCommand& offer, const SlotData& hand,
                                       const CardData& dealerUp, bool isSplit) const;
    static GameController::PlayerAction RandomAction(const ActiveActionCommand& offer);

    Kind _kind;
};
