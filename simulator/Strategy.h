#pragma once

#include <string_view>

#include "rules/command/GameCommands.h"
#include "rules/controller/GameController.h"

class CardData;
class SlotData;

// How a simulated player chooses, from what the table offers (the flags of the last
// ActiveActionCommand), its hand and the dealer's face-up card.
//
// `basic` plays the basic strategy of this table's rules (BasicStrategy), the table whose advice
// the table's hint shows. `never-bust` hits only while the hand's score is 11 or less;
// `dealer-mimic` hits while it is below 17; neither doubles, splits, surrenders or takes
// insurance. `random` picks uniformly among the actions offered and answers the insurance offer
// at random: the invariant run.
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
    static GameController::PlayerAction RandomAction(const ActiveActionCommand& offer);

    Kind _kind;
};
