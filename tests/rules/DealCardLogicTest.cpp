// The steered dealing: the bounds of every branch, the blackjack guard of two-card hands, the
// roll of the target outcome.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ScriptedRandom.h"
#include "rules/logic/BlackJackLogicSetting.h"
#include "rules/logic/DealCardLogic.h"

using Rank = CardData::Rank;
using Result = DealCardLogic::Result;

namespace {

// Each comparison turns into a weight of 1 or 0, so the whole weight lies on one outcome. With a
// sum of 1 the only draw in [0, 1) is 0, and Roll must land on the requested result.
BlackJackLogicSetting WeightsFor(Result result) {
    BlackJackLogicSetting weights;
    weights.PercentDealerWin = result == Result::DealerWin;
    weights.PercentNormalGame = result == Result::NormalGame;
    weights.PercentPlayerWin = result == Result::PlayerWin;
    return weights;
}

// A one-deck shoe and both seats, with hands dealt from the shoe by rank.
struct Table {
    // The logic is built over a deck that is still empty and sees the cards created afterwards,
    // because it works on this very deck and not on a copy. Rolling comes last and settles the
    // outcome before a test asks for a card. The player gets two slots so that a split can be set
    // up; in the other tests the second one stays empty.
    explicit Table(Result result) : logic(deck, false, WeightsFor(result)) {
        deck.CreateDeck(1);
        dealer.AddSlot(Slot::Slot_1);
        player.AddSlot(Slot::Slot_1);
        player.AddSlot(Slot::Slot_2);
        logic.Roll();
    }
    // The cards come out of the same shoe that is dealt from later, so they can no longer be
    // drawn. One deck has four cards of a rank, which limits what the hands of one table may ask
    // for together.
    void Give(SeatData& seat, Slot slot, const std::vector<Rank>& ranks) {
        for (const Rank rank : ranks) seat.GetSlotData(slot)->AddCard(Take(rank));
    }
    // Removes the first card of the rank in shoe order and returns it, or returns null when the
    // shoe has none left.
    CardData* Take(Rank rank) {
        CardList& cards = deck.GetCards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i]->RankCard() == rank) return cards.erase(i);
        }
        return nullptr;
    }
    // Index 0 is the top of the shoe. The swap sends the old top card to the place the wanted card
    // came from, so the shoe keeps its size and every other card its position. A rank that is not
    // in the shoe changes nothing.
    void PutOnTop(Rank rank) {
        CardList& cards = deck.GetCards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i]->RankCard() == rank) {
                std::swap(cards[0], cards[i]);
                return;
            }
        }
    }

    // Must be declared before logic: members are constructed in this order and destroyed in
    // reverse, so the deck exists for as long as the logic that refers to it.
    DeckData deck;
    SeatData dealer;
    SeatData player;
    DealCardLogic logic;
};

// One hand position with the draw it must lead to. A case expects either a range of values or the
// top card; with topCard set, minValue and maxValue are not looked at and stay 0.
struct DealCase {
    const char* name;
    Result result;
    Seat drawer;
    std::vector<Rank> player;
    std::vector<Rank> dealer;
    // With the dealer on 13 against a player's 18, flag 0 asks for a card of 1 to 4, which ends at
    // 17 at most, and flag 1 asks for 9 or 10, which makes 22 or more.
    int bustFlag;  // scripted draw of the dealer's bust flag (only drawn at 12 or more)
    // Card values count an ace as 1 and a king, queen or jack as 10, so 1 to 10 means that any
    // card will do.
    int minValue;  // every card drawn has a value in [minValue, maxValue] ...
    int maxValue;
    bool topCard;  // ... or the draw is the top card of the shoe
};

class SteeredDraw : public ::testing::TestWithParam<DealCase> {};

// Every card of the range can come up (the last candidate in shoe order too), and no other.
TEST_P(SteeredDraw, StaysWithinItsBounds) {
    const DealCase& c = GetParam();
    std::set<int> seen;
    // Each pass builds a new table and scripts another index for the draw. A deck has 52 cards, so
    // no candidate list can be longer than the indices tried here.
    for (int candidate = 0; candidate < 52; ++candidate) {
        auto random = std::make_shared<ScriptedRandom>();
        // Has to be in place before the table is built, because the table's constructor already
        // rolls. The script is filled only after that, so the roll cannot use up a value meant for
        // the deal.
        Engine::ScopedRandomSource scoped(random);
        Table table(c.result);
        table.Give(table.player, Slot::Slot_1, c.player);
        table.Give(table.dealer, Slot::Slot_1, c.dealer);
        table.PutOnTop(Rank::K);
        // Remembered before the deal, which takes the card out of the shoe.
        const CardData* top = table.deck.GetCards()[0];
        const int dealerTotal = DealCardLogic::Calculate(table.dealer.GetSlotData(Slot::Slot_1)->cardDatas);
        // Scripted values are used in order, and the flag is drawn before the card. A dealer on 13
        // therefore needs the flag and then the candidate, while on 11 no flag is drawn, and one
        // pushed here would be taken as the card's index.
        if (c.drawer == Seat::Dealer && dealerTotal >= 12) random->script.push_back(c.bustFlag);
        random->script.push_back(candidate);
        const CardData* card = table.logic.Deal(c.drawer, table.player, table.dealer);
        ASSERT_NE(card, nullptr);
        if (c.topCard) {
            EXPECT_EQ(card, top);
            // The top card does not depend on the scripted index, so one pass is enough. Returning
            // also skips the range check below, which has no meaning for these cases.
            return;
        }
        EXPECT_GE(card->Value(), c.minValue);
        EXPECT_LE(card->Value(), c.maxValue);
        seen.insert(card->Value());
    }
    // The checks in the loop show that no draw leaves the range; this one shows that the range is
    // no wider than what is really dealt. Both ends must be exact for a case to pass.
    for (int value = c.minValue; value <= c.maxValue; ++value) EXPECT_TRUE(seen.contains(value)) << value;
}

// When the dealer is to win, the card must lift the dealer above the player and to at least 17
// without passing 21. On 15 against 20 only a 6 does that; on 10 against 12 a 7 to 10 gives 17 to
// 20. From 6 even a ten reaches only 16, so the ten is the closest card, and from 4 any card is
// taken. When the player is to win, a dealer with four cards must bust on the fifth: 14 needs 8 or
// more, while 10 cannot pass 21 and falls back to the top card.
INSTANTIATE_TEST_SUITE_P(Branches, SteeredDraw,
                         ::testing::Values(DealCase{"NormalGameTakesTheTop",
                                                    Result::NormalGame,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_8},
                                                    {Rank::N_5, Rank::N_6},
                                                    0,
                                                    0,
                                                    0,
                                                    true},
                                           DealCase{"DealerWinPlayerDrawTakesTheTop",
                                                    Result::DealerWin,
                                                    Seat::Player_1,
                                                    {Rank::N_10, Rank::N_5},
                                                    {Rank::N_9, Rank::N_7},
                                                    0,
                                                    0,
                                                    0,
                                                    true},
                                           DealCase{"DealerWinFarBehindTakesASmallCard",
                                                    Result::DealerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::Q},
                                                    {Rank::N_2, Rank::N_2},
                                                    0,
                                                    1,
                                                    10,
                                                    false},
                                           DealCase{"DealerWinOnFifteenAgainstTwenty",
                                                    Result::DealerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::Q},
                                                    {Rank::N_9, Rank::N_6},
                                                    0,
                                                    6,
                                                    6,
                                                    false},
                                           DealCase{"DealerWinAgainstTwelveLandsOnSeventeenOrMore",
                                                    Result::DealerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_2},
                                                    {Rank::N_4, Rank::N_6},
                                                    0,
                                                    7,
                                                    10,
                                                    false},
                                           DealCase{"DealerWinAtSixTakesATen",
                                                    Result::DealerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_3},
                                                    {Rank::N_2, Rank::N_4},
                                                    0,
                                                    10,
                                                    10,
                                                    false},
                                           DealCase{"PlayerWinPlayerOnFifteen",
                                                    Result::PlayerWin,
                                                    Seat::Player_1,
                                                    {Rank::N_10, Rank::N_5},
                                                    {Rank::N_9, Rank::N_7},
                                                    0,
                                                    1,
                                                    6,
                                                    false},
                                           DealCase{"PlayerWinPlayerOnTwentyOneTakesTheTop",
                                                    Result::PlayerWin,
                                                    Seat::Player_1,
                                                    {Rank::N_10, Rank::N_5, Rank::N_6},
                                                    {Rank::N_9, Rank::N_7},
                                                    0,
                                                    0,
                                                    0,
                                                    true},
                                           DealCase{"PlayerWinDealerStaysBelowTheTarget",
                                                    Result::PlayerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_8},
                                                    {Rank::N_10, Rank::N_3},
                                                    0,
                                                    1,
                                                    4,
                                                    false},
                                           DealCase{"PlayerWinDealerBustsOnTheFlag",
                                                    Result::PlayerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_8},
                                                    {Rank::N_10, Rank::N_3},
                                                    1,
                                                    9,
                                                    10,
                                                    false},
                                           DealCase{"PlayerWinDealerAtElevenNeverBusts",
                                                    Result::PlayerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_8},
                                                    {Rank::N_9, Rank::N_2},
                                                    0,
                                                    1,
                                                    6,
                                                    false},
                                           DealCase{"PlayerWinDealerFifthCardBusts",
                                                    Result::PlayerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_8},
                                                    {Rank::N_2, Rank::N_3, Rank::N_4, Rank::N_5},
                                                    0,
                                                    8,
                                                    10,
                                                    false},
                                           DealCase{"PlayerWinNoBustingCardFallsBackToTheTop",
                                                    Result::PlayerWin,
                                                    Seat::Dealer,
                                                    {Rank::N_10, Rank::N_8},
                                                    {Rank::N_2, Rank::N_2, Rank::N_3, Rank::N_3},
                                                    0,
                                                    0,
                                                    0,
                                                    true}),
                         [](const ::testing::TestParamInfo<DealCase>& param) {
                             // The name becomes part of the test's name, so it must be unique
                             // within the table and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

// A plain TEST is registered apart from the parameterised suite above, whose name carries the
// prefix Branches, so the two can share a name.
TEST(SteeredDraw, ReferenceTotalIsTheBetterPlayerHandCappedAtTwentyOne) {
    auto random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scoped(random);
    Table table(Result::DealerWin);
    // A busted first hand (25) and a second hand of 13: P is 21, so the dealer at 15 needs 6.
    table.Give(table.player, Slot::Slot_1, {Rank::N_10, Rank::N_5, Rank::K});
    table.Give(table.player, Slot::Slot_2, {Rank::N_10, Rank::N_3});
    table.Give(table.dealer, Slot::Slot_1, {Rank::N_9, Rank::N_6});
    // Fifteen and six make 21, the most the dealer can hold without a bust. Measured against the
    // second hand's 13 alone, smaller cards would do as well, so an exact 6 shows that the busted
    // hand counts.
    EXPECT_EQ(table.logic.Deal(Seat::Dealer, table.player, table.dealer)->Value(), 6);
}

TEST(GetCard, EveryCandidateIsEligibleAndTheCardLeavesTheShoe) {
    for (int index = 0; index < 4; ++index) {
        auto random = std::make_shared<ScriptedRandom>();
        Engine::ScopedRandomSource scoped(random);
        Table table(Result::NormalGame);
        random->script.push_back(index);
        // Both bounds are inclusive, so 1 to 1 leaves just the four aces, and the scripted index
        // chooses among them in shoe order.
        const CardData* card = table.logic.GetCard(1, 1);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->RankCard(), Rank::A);
        EXPECT_EQ(static_cast<int>(card->SuitCard()), index) << "aces lie in suit order";
        EXPECT_EQ(table.deck.GetCards().size(), 51u);
    }
}

// The guarded seat is the one that the rolled outcome wants to lose: the dealer when the player is
// to win, and the player when the dealer is.
struct GuardCase {
    Result result;
    Seat guarded;
};

class BlackjackGuard : public ::testing::TestWithParam<GuardCase> {};

// Both seats start with an ace, so any ten-valued second card would be a blackjack. The guarded
// seat must be refused such cards, each going to the bottom of the shoe, until another value turns
// up; the other seat must be given one without question.
TEST_P(BlackjackGuard, PutsTenValuedCardsBackUntilThePairIsNoBlackjack) {
    const GuardCase& c = GetParam();
    auto random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scoped(random);
    Table table(c.result);
    SeatData& guarded = c.guarded == Seat::Dealer ? table.dealer : table.player;
    SeatData& other = c.guarded == Seat::Dealer ? table.player : table.dealer;
    const Seat otherSeat = c.guarded == Seat::Dealer ? Seat::Player_1 : Seat::Dealer;
    table.Give(guarded, Slot::Slot_1, {Rank::A});
    table.Give(other, Slot::Slot_1, {Rank::A});
    // The top is a king, and the random draws that replace it hit a queen and a jack first.
    CardList& cards = table.deck.GetCards();
    table.PutOnTop(Rank::K);
    // Kept as a pointer because the shoe has other kings, and the check below must find this one.
    CardData* king = cards[0];
    // The search starts at 1 because the king is at 0. Once the king leaves the front, every card
    // behind it moves down by one, so a queen now at index 12 would be drawn with 11.
    const std::size_t queen = [&] {
        for (std::size_t i = 1; i < cards.size(); ++i) {
            if (cards[i]->RankCard() == Rank::Q) return i - 1;  // its index once the king has left
        }
        // Only gives the lambda a value on every path. The type is spelled out because both
        // returns must deduce the same one.
        return std::size_t{0};
    }();
    // The first value draws the queen, which is refused too; the second takes the card then at the
    // front. That one is kept, which is why the queen is still last in the shoe afterwards.
    random->script = {static_cast<int>(queen), 0};
    const CardData* card = table.logic.DealFirstRound(guarded, c.guarded);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(DealCardLogic::IsBlackJack(*card, *guarded.GetSlotData(Slot::Slot_1)->cardDatas[0]));
    EXPECT_EQ(cards[cards.size() - 2], king) << "the rejected king went to the bottom";
    EXPECT_EQ(cards[cards.size() - 1]->RankCard(), Rank::Q) << "then the rejected queen";

    // The other side is not guarded: it takes the top card, blackjack or not.
    table.PutOnTop(Rank::J);
    EXPECT_EQ(table.logic.DealFirstRound(other, otherSeat)->RankCard(), Rank::J);
}

INSTANTIATE_TEST_SUITE_P(Sides, BlackjackGuard,
                         ::testing::Values(GuardCase{Result::PlayerWin, Seat::Dealer},
                                           GuardCase{Result::DealerWin, Seat::Player_1}));

// Covers the two ways past the guard: a normal game, where an ace may be followed by a king, and a
// steered game where the hand is still empty, so that an ace cannot complete a pair.
TEST(BlackjackGuard, NormalGameAndTheFirstCardAreNeverGuarded) {
    auto random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scoped(random);
    Table table(Result::NormalGame);
    table.Give(table.player, Slot::Slot_1, {Rank::A});
    table.PutOnTop(Rank::K);
    EXPECT_EQ(table.logic.DealFirstRound(table.player, Seat::Player_1)->RankCard(), Rank::K);
    Table steered(Result::DealerWin);
    steered.PutOnTop(Rank::A);
    EXPECT_EQ(steered.logic.DealFirstRound(steered.player, Seat::Player_1)->RankCard(), Rank::A);
}

struct RollCase {
    int draw;  // the uniform draw in [0, sum of weights)
    Result expected;
};

class Roll : public ::testing::TestWithParam<RollCase> {};

// Weights of 30, 40 and 30 split the draws 0 to 99 into 0 to 29, 30 to 69 and 70 to 99. Rolling
// needs no cards, so the deck stays empty.
TEST_P(Roll, GivesEachOutcomeExactlyItsShareOfDraws) {
    auto random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scoped(random);
    DeckData deck;
    BlackJackLogicSetting weights;
    weights.PercentDealerWin = 30;
    weights.PercentNormalGame = 40;
    weights.PercentPlayerWin = 30;
    DealCardLogic logic(deck, false, weights);
    random->script.push_back(GetParam().draw);
    logic.Roll();
    EXPECT_EQ(logic.CurrentResult(), GetParam().expected);
}

// The first and last draw of each share, where a comparison that is off by one would show.
INSTANTIATE_TEST_SUITE_P(Boundaries, Roll,
                         ::testing::Values(RollCase{0, Result::DealerWin}, RollCase{29, Result::DealerWin},
                                           RollCase{30, Result::NormalGame}, RollCase{69, Result::NormalGame},
                                           RollCase{70, Result::PlayerWin}, RollCase{99, Result::PlayerWin}));

// No script is installed here, so the rolls are repeated instead of steered. The level logic has
// all its weight on a dealer win, which shows that the mode overrides the weights and not that
// they happen to be empty.
TEST(Roll, WithoutWeightsOrInLevelModeEveryRoundIsNormal) {
    DeckData deck;
    DealCardLogic unweighted(deck, false, BlackJackLogicSetting{});
    BlackJackLogicSetting steered;
    steered.PercentDealerWin = 1;
    DealCardLogic level(deck, true, steered);
    for (int i = 0; i < 100; ++i) {
        unweighted.Roll();
        level.Roll();
        EXPECT_EQ(unweighted.CurrentResult(), Result::NormalGame);
        EXPECT_EQ(level.CurrentResult(), Result::NormalGame);
    }
}

// The three weights add up to 6442450941, more than 32 bits can hold, so the sum has to be formed
// in a wider type.
TEST(Roll, HugeWeightsStillRollEveryOutcome) {
    DeckData deck;
    BlackJackLogicSetting weights;
    weights.PercentDealerWin = INT32_MAX;
    weights.PercentNormalGame = INT32_MAX;
    weights.PercentPlayerWin = INT32_MAX;
    DealCardLogic logic(deck, false, weights);
    std::map<Result, int> counts;
    for (int i = 0; i < 3000; ++i) {
        logic.Roll();
        ++counts[logic.CurrentResult()];
    }
    for (const Result result : {Result::DealerWin, Result::NormalGame, Result::PlayerWin}) {
        // Each outcome is expected about 1000 times with a spread of about 26, so 800 is far out
        // of reach of chance. An outcome that never came up reads as 0 from the map and fails.
        EXPECT_GT(counts[result], 800) << static_cast<int>(result);
    }
}

// With -50 taken as 0 the total is 10, all of it the player's. Added as it stands, it would make
// the total -40. The normal weight is left unset and has to default to 0 for this to hold.
TEST(Roll, NegativeWeightsCountAsZero) {
    DeckData deck;
    BlackJackLogicSetting weights;
    weights.PercentDealerWin = -50;
    weights.PercentPlayerWin = 10;
    DealCardLogic logic(deck, false, weights);
    for (int i = 0; i < 100; ++i) {
        logic.Roll();
        EXPECT_EQ(logic.CurrentResult(), Result::PlayerWin);
    }
}

TEST(IsBlackJack, NeedsAnAceAndATenValuedCard) {
    struct Pair {
        Rank a, b;
        bool blackjack;
    };
    // The first two pairs show that the order of the cards does not matter. Five and six add up to
    // 11, just as an ace counted as 1 and a ten do, so comparing sums alone would not be enough.
    for (const Pair& p :
         {Pair{Rank::K, Rank::A, true}, Pair{Rank::A, Rank::N_10, true}, Pair{Rank::A, Rank::A, false},
          Pair{Rank::N_10, Rank::N_9, false}, Pair{Rank::N_5, Rank::N_6, false}}) {
        const CardData a(p.a, CardData::Suit::Heart), b(p.b, CardData::Suit::Club);
        EXPECT_EQ(DealCardLogic::IsBlackJack(a, b), p.blackjack) << a.ToString() << " " << b.ToString();
    }
}

}  // namespace
