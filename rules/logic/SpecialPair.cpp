/*
 * Grades two cards by rank, then suit, then colour, and maps the grade to its winnings per chip.
 */
#include "rules/logic/SpecialPair.h"

#include "rules/card/CardData.h"

namespace {

bool IsRed(CardData::Suit suit) {
    return suit == CardData::Suit::Heart || suit == CardData::Suit::Diamond;
}

}  // namespace

SpecialPair::Kind SpecialPair::Of(const CardData& first, const CardData& second) {
    if (first.RankCard() != second.RankCard()) return Kind::None;
    // Must precede the colour test, which equal suits would also pass: two hearts of one rank
    // would otherwise count as Colored.
    if (first.SuitCard() == second.SuitCard()) return Kind::Perfect;
    return IsRed(first.SuitCard()) == IsRed(second.SuitCard()) ? Kind::Colored : Kind::Mixed;
}

std::int64_t SpecialPair::Payout(Kind kind) {
    switch (kind) {
        case Kind::Mixed:
            return 5;
        case Kind::Colored:
            return 10;
        case Kind::Perfect:
            return 30;
        case Kind::None:
            return 0;
    }
    // Reached only by a value outside the enum, which then pays nothing.
    return 0;
}
