/*
 * Picks an action according to the kind fixed at construction, and maps kinds to their names and
 * back. The two threshold kinds look only at the hand's score, the random kind draws from
 * Engine::Random, and the basic kind passes the whole question to BasicStrategy.
 */
#include "simulator/Strategy.h"

#include <array>

#include "engine/core/Random.h"
#include "rules/card/SlotData.h"
#include "rules/logic/BasicStrategy.h"

using Action = GameController::PlayerAction;

// Matches exactly, case included, and leaves `kind` untouched when it returns false. A new kind
// must join this list as well as Name.
bool Strategy::Parse(std::string_view name, Kind& kind) {
    for (const Kind candidate : {Kind::Basic, Kind::NeverBust, Kind::DealerMimic, Kind::Random}) {
        if (Name(candidate) == name) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

std::string_view Strategy::Name(Kind kind) {
    switch (kind) {
        case Kind::Basic:
            return "basic";
        case Kind::NeverBust:
            return "never-bust";
        case Kind::DealerMimic:
            return "dealer-mimic";
        case Kind::Random:
            return "random";
    }
    return "";
}

bool Strategy::TakeInsurance() const {
    // The kind is tested first, so the other strategies use up no random number here.
    return _kind == Kind::Random && Engine::Random::Range(0, 2) == 1;
}

Action Strategy::Decide(const ActiveActionCommand& offer, const SlotData& hand, const CardData& dealerUp,
                        bool isSplit) const {
    switch (_kind) {
        case Kind::NeverBust:
            return hand.Score <= 11 ? Action::Hit : Action::Stand;
        case Kind::DealerMimic:
            return hand.Score < 17 ? Action::Hit : Action::Stand;
        case Kind::Random:
            return RandomAction(offer);
        case Kind::Basic:
            // Falls through to the call after the switch.
            break;
    }
    return BasicStrategy::Decide(offer, hand, dealerUp, isSplit);
}

// The offered actions are packed at the front, so a draw below `count` hits a filled entry: with
// Stand, Hit and Split offered, each index from 0 to 2 is equally likely. With nothing offered it
// stands.
Action Strategy::RandomAction(const ActiveActionCommand& offer) {
    std::array<Action, 5> offered{};
    int count = 0;
    if (offer.ActiveStand) offered[count++] = Action::Stand;
    if (offer.ActiveHit) offered[count++] = Action::Hit;
    if (offer.ActiveDouble) offered[count++] = Action::Double;
    if (offer.ActiveSplit) offered[count++] = Action::Split;
    if (offer.ActiveSurrender) offered[count++] = Action::Surrender;
    return count == 0 ? Action::Stand : offered[static_cast<std::size_t>(Engine::Random::Range(0, count))];
}
