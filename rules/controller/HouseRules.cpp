/*
 * Builds the rules text shown to the player from the constants of GameController and the payouts
 * of SpecialPair, so the figures follow when those change. Paragraphs assembles the sentences,
 * with Odds and Share turning payout factors into words and Limits supplying the closing
 * paragraph. The functions keep no state, and the figure 21 is plain text in the sentences, not
 * taken from a constant.
 */
#include "rules/controller/HouseRules.h"

#include <numeric>

#include "rules/controller/GameController.h"
#include "rules/logic/SpecialPair.h"

using Pair = SpecialPair::Kind;

// Counts the payout in half stakes and reduces it against 2: 1.5 gives 3 halves, divisor 1 and "3
// to 2"; 2.0 gives 4 halves, divisor 2 and "2 to 1".
std::string HouseRules::Odds(float fraction) {
    // Every payout of the rules is a whole number of half stakes.
    const auto halves = static_cast<long long>(fraction * 2 + 0.5f);
    const long long divisor = std::gcd(halves, 2LL);
    return std::to_string(halves / divisor) + " to " + std::to_string(2 / divisor);
}

std::string HouseRules::Share(float fraction) {
    // 0.5 and 1.0 are exact as floats, so comparing with == works; other shares are rounded to a
    // whole percent, 0.25 becoming "25% of".
    if (fraction == 0.5f) return "half";
    if (fraction == 1.0f) return "all of";
    return std::to_string(static_cast<int>(fraction * 100 + 0.5f)) + "% of";
}

std::string HouseRules::Limits(const std::string& min, const std::string& max) {
    // An empty min alone selects the general text; max is not looked at then.
    if (min.empty())
        return "A table's buy-in (its Min) is the balance you need to sit at it; its max bet (its Max) is "
               "the "
               "most you can bet on the main bet of one round there.";
    return "This table's buy-in (Min) is " + min + ": the balance you need to sit at it. " +
           (max.empty()
                ? std::string("It has no max bet (Max).")
                : "Its max bet (Max) is " + max + ": the most you can bet on the main bet of one round.");
}

std::vector<std::string> HouseRules::Paragraphs(const std::string& min, const std::string& max) {
    using G = GameController;
    const std::string cards = std::to_string(G::_NUMBER_CARD_LIMIT);
    const std::string stand = std::to_string(G::_DEALER_LIMIT);
    // DealerAutoPlay draws while the score is below _DEALER_LIMIT, so the highest score it draws
    // on is one less.
    const std::string draw = std::to_string(G::_DEALER_LIMIT - 1);
    // _INSURANCE_PAYOUT is everything that comes back, as a multiple of the main bet. Dividing by
    // the cost and taking off 1 for the stake leaves the odds: a cost of 0.5 and a return of 1.5
    // give 3 - 1, "2 to 1".
    return {
        "Blackjack, an ace and a ten-valued card as your first two cards, pays " +
            Odds(G::_BLACKJACK_PAYOUT) + ".",
        "The dealer draws on " + draw + " or less and stands on every " + stand +
            ". The dealer never looks at the hole card: a dealer blackjack counts only as 21. It does "
            "not end the round early, your blackjack still beats it and your other hands of 21 tie with "
            "it.",
        "Insurance is offered when the dealer shows an ace. It costs " + Share(G::_INSURANCE_PAID) +
            " your bet; if the dealer's first two cards make blackjack it pays " +
            Odds(G::_INSURANCE_PAYOUT / G::_INSURANCE_PAID - 1) + " on what it cost.",
        "A hand that reaches " + cards +
            " cards without going over 21 wins at once, unless it is a split "
            "hand. The dealer stops at " +
            cards + " cards too, and a dealer's " + cards + "-card hand beats every hand but a blackjack.",
        "When one of your split hands busts and the dealer busts too, that hand's bet comes back.",
        "Two first cards of the same value can be split once into two hands, each with a bet equal to the "
        "first. You may double on your first two cards, also after a split: the bet doubles and the hand "
        "takes one more card.",
        "Surrender, your first decision on a hand, gives up the hand and returns " +
            Share(G::_SURRENDER_PAYOUT) + " its bet.",
        "The pairs side bet is judged on your first two cards: a mixed pair (one red, one black) pays " +
            std::to_string(SpecialPair::Payout(Pair::Mixed)) + " to 1, a coloured pair (same colour) " +
            std::to_string(SpecialPair::Payout(Pair::Colored)) + " to 1, a perfect pair (same suit) " +
            std::to_string(SpecialPair::Payout(Pair::Perfect)) + " to 1.",
        Limits(min, max)};
}
