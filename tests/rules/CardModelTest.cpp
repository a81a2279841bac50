// Cards, the shoe, hands and seats.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ScriptedRandom.h"
#include "rules/card/DeckData.h"
#include "rules/card/SeatData.h"
#include "rules/logic/DealCardLogic.h"

using Rank = CardData::Rank;
using Suit = CardData::Suit;

namespace {

// Ranks count from 0 for the ace to 12 for the king, and there are four suits, so 13, -1 and suit
// 4 are the first values outside. They give an empty text or a score of 0 instead of reading past
// a table.
TEST(CardData, Texts) {
    EXPECT_EQ(CardData(Rank::N_10, Suit::Spade).ToString(), "10 Spade");
    EXPECT_EQ(CardData(Rank::A, Suit::Heart).ToString(), "A Heart");
    EXPECT_EQ(CardData(Rank::Q, Suit::Club).ToString(), "Q Club");
    EXPECT_EQ(CardData::ConvertRank(13), "");
    EXPECT_EQ(CardData::ConvertRank(-1), "");
    EXPECT_EQ(CardData::ConvertSuit(4), "");
    EXPECT_EQ(CardData::GetScoreWithRank(0), 1);
    EXPECT_EQ(CardData::GetScoreWithRank(9), 10);
    EXPECT_EQ(CardData::GetScoreWithRank(12), 10);
    EXPECT_EQ(CardData::GetScoreWithRank(13), 0);
}

// The ace is worth 1 here and ranks 9 to 12 are all worth 10. Counting an ace as 11 is left to the
// hand's total, since it depends on the other cards.
TEST(GetScoreWithRankTest, GivesEachRankItsCardValueAndZeroOutside) {
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    for (int rank = 0; rank < 13; ++rank) EXPECT_EQ(CardData::GetScoreWithRank(rank), expected[rank]) << rank;
    EXPECT_EQ(CardData::GetScoreWithRank(13), 0);
    EXPECT_EQ(CardData::GetScoreWithRank(-1), 0);
}

// An ace adds 10 more only while the hand stays within 21. A and 6 make 7, then 17; with a 10
// added the hard total is already 17, so the ace stays at 1. Two aces make 2 + 10 = 12, as a
// second 11 would reach 22.
TEST(HandTotal, CountsOneAceAsElevenWhileItFits) {
    struct Case {
        std::vector<Rank> ranks;
        int total;
    };
    const std::vector<Case> cases = {{{Rank::A, Rank::N_6}, 17},
                                     {{Rank::A, Rank::N_6, Rank::N_10}, 17},
                                     {{Rank::A, Rank::A}, 12},
                                     {{Rank::A, Rank::A, Rank::N_9}, 21},
                                     {{Rank::N_10, Rank::N_10, Rank::A}, 21},
                                     {{Rank::N_5, Rank::N_6}, 11},
                                     {{Rank::N_10, Rank::J}, 20},
                                     {{Rank::A, Rank::N_10}, 21},
                                     {{}, 0}};
    for (const Case& c : cases) {
        // Keeps the cards alive while the hand and the list hold plain pointers to them. Each card
        // has its own allocation, so the pointers stay good when this vector grows.
        std::vector<std::unique_ptr<CardData>> owned;
        std::vector<CardData*> cards;
        for (const Rank rank : c.ranks) {
            owned.push_back(std::make_unique<CardData>(rank, Suit::Heart));
            cards.push_back(owned.back().get());
        }
        // The total is worked out in two places, from a whole list here and as a running sum in
        // SlotData. Both must follow the same ace rule.
        EXPECT_EQ(DealCardLogic::Calculate(cards), c.total);
        // A hand keeps the same total as it goes, card by card.
        SlotData hand;
        for (CardData* card : cards) hand.AddCard(card);
        EXPECT_EQ(hand.Total(), c.total);
        EXPECT_EQ(hand.FaceUpTotal(), c.total);
    }
}

// Index 52 starts the second deck with the ace of hearts again, and 103 is the last card of the
// last suit. Cards are face up until the shoe is shuffled.
TEST(DeckData, BuildsWholeDecksInSuitAndRankOrder) {
    DeckData deck;
    deck.CreateDeck(2);
    const CardList& cards = deck.GetCards();
    ASSERT_EQ(cards.size(), 104u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->SuitCard(), Suit::Heart);
        EXPECT_EQ(static_cast<int>(cards[static_cast<std::size_t>(i)]->RankCard()), i);
    }
    EXPECT_EQ(cards[52]->ToString(), "A Heart");
    EXPECT_EQ(cards[103]->ToString(), "K Spade");
    EXPECT_FALSE(cards[0]->IsClose);
}

TEST(DeckData, NeverHoldsLessThanOneDeck) {
    DeckData deck;
    deck.CreateDeck(0);
    EXPECT_EQ(deck.GetCards().size(), 52u);
    // The size is still 52 after a second call, so CreateDeck replaces the cards already there
    // instead of adding to them.
    deck.CreateDeck(-3);
    EXPECT_EQ(deck.GetCards().size(), 52u);
}

TEST(DeckData, DrawsTurnCardsFaceUpAndShortenTheShoe) {
    DeckData deck;
    deck.CreateDeck(1);
    // Shuffling turns every card face down; drawing one turns it up again.
    deck.Shuffle();
    for (std::size_t i = 0; i < deck.GetCards().size(); ++i) EXPECT_TRUE(deck.GetCards()[i]->IsClose);
    CardData* top = deck.GetCards()[0];
    EXPECT_EQ(deck.Pop(), top);
    EXPECT_FALSE(top->IsClose);
    CardData* random = deck.PopRandom();
    EXPECT_FALSE(random->IsClose);
    // One card from the top and one from a random position leave 50, so the card returned next
    // lands at index 50.
    EXPECT_EQ(deck.GetCards().size(), 50u);
    // Returned cards go to the bottom.
    deck.AddCard(top);
    EXPECT_EQ(deck.GetCards()[50], top);
    EXPECT_NE(deck.Pop(), top);
}

TEST(DeckData, PopRandomReachesEveryPositionAndEmptiesSafely) {
    auto random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scoped(random);
    DeckData deck;
    deck.CreateDeck(1);
    CardData* last = deck.GetCards()[51];
    // 51 is the last index of a full deck, the position that a range one too short would never
    // reach.
    random->script.push_back(51);
    EXPECT_EQ(deck.PopRandom(), last);
    while (deck.GetCards().size() > 1) deck.Pop();
    CardData* only = deck.GetCards()[0];
    // With one card left the draw can only give that card. After it, both ways of drawing return
    // nullptr, which callers must expect from an empty shoe.
    EXPECT_EQ(deck.PopRandom(), only);
    EXPECT_EQ(deck.Pop(), nullptr);
    EXPECT_EQ(deck.PopRandom(), nullptr);
}

// A uniform shuffle gives each of the six orders of three cards about a sixth of the time;
// a shuffle that never draws the last position gives only two of them.
TEST(DeckData, ShuffleGivesEveryOrder) {
    // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    Engine::ScopedRandomSource scoped(std::make_shared<Engine::DefaultRandomSource>(7));
    DeckData deck;
    deck.CreateDeck(1);
    while (deck.GetCards().size() > 3) deck.Pop();
    const CardData* first = deck.GetCards()[0];
    const CardData* second = deck.GetCards()[1];
    // The first two cards settle the third, so a pair is enough to tell all six orders apart.
    std::map<std::pair<const CardData*, const CardData*>, int> orders;
    constexpr int shuffles = 60000;
    for (int i = 0; i < shuffles; ++i) {
        deck.Shuffle();
        ++orders[{deck.GetCards()[0], deck.GetCards()[1]}];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // 60000 / 6 is 10000 for each order, and a twentieth of that allows 500 either way. Chance
        // alone spreads such a count by about 91, so a miss points to a biased shuffle.
        EXPECT_NEAR(count, shuffles / 6, shuffles / 6 / 20)
            << (order.first == first) << (order.second == second);
    }
}

// The ring wraps around its storage as cards leave at the top and return at the bottom.
TEST(CardList, KeepsOrderAcrossWrapAroundAndMiddleRemovals) {
    std::vector<std::unique_ptr<CardData>> owned;
    CardList list;
    // A plain vector put through the same steps serves as the reference for the ring.
    std::vector<CardData*> model;
    for (int i = 0; i < 40; ++i) {
        owned.push_back(std::make_unique<CardData>(static_cast<Rank>(i % 13), static_cast<Suit>(i % 4)));
        list.push_back(owned.back().get());
        model.push_back(owned.back().get());
    }
    for (int round = 0; round < 200; ++round) {
        // Each round moves three cards from the top and one from the middle to the bottom. The
        // size stays at 40 while the start keeps moving through the storage.
        for (int k = 0; k < 3; ++k) {
            CardData* card = list.pop_front();
            EXPECT_EQ(card, model.front());
            model.erase(model.begin());
            list.push_back(card);
            model.push_back(card);
        }
        // 7 and 40 share no factor, so the 200 rounds remove from each of the 40 positions five
        // times, both ends included.
        const std::size_t index = static_cast<std::size_t>(round * 7) % list.size();
        EXPECT_EQ(list.erase(index), model[index]);
        CardData* removed = model[index];
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        list.push_back(removed);
        model.push_back(removed);
        ASSERT_EQ(list.size(), model.size());
        for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list[i], model[i]) << "round " << round;
    }
}

// A search by value finds the same card as a walk of the list from the top: over blocks of many
// cards, where the ring wraps around its storage, after removals and after cards were written
// in place, whether through Set and Swap or through the writable operator[].
TEST(CardList, FindsTheNthCardInARangeOfValuesAsAWalkDoes) {
    std::vector<std::unique_ptr<CardData>> owned;
    CardList list;
    for (int i = 0; i < 150; ++i) {
        // Steps of 7 through 13 ranks visit every rank once in any 13 cards in a row, so matches
        // are spread over the whole list.
        owned.push_back(std::make_unique<CardData>(static_cast<Rank>((i * 7) % 13), Suit::Spade));
        list.push_back(owned.back().get());
    }
    // The slow reference answer. nth counts down only on a match, because && skips the last test
    // otherwise: with nth 2, two matches bring it to 0 and the third is returned. A negative nth
    // never meets 0, so it ends as "not found", which is the list's size.
    const auto walked = [&](int low, int high, int nth) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int value = list.At(i)->Value();
            if (value >= low && value <= high && nth-- == 0) return i;
        }
        return list.size();
    };
    const auto checkAll = [&](const char* after) {
        // Besides ordinary ranges there are some that reach past the card values at either end,
        // and 5..4, which is empty. nth runs from -1 to beyond the 150 cards, so the "not found"
        // answer is compared as well.
        const std::pair<int, int> ranges[] = {{1, 10}, {10, 10}, {1, 1},   {2, 6},
                                              {-3, 4}, {9, 15},  {11, 15}, {5, 4}};
        for (const auto& [low, high] : ranges) {
            for (int nth = -1; nth <= 151; ++nth)
                ASSERT_EQ(list.FindInRange(low, high, nth), walked(low, high, nth))
                    << after << ": values " << low << ".." << high << ", card " << nth;
        }
    };
    checkAll("filled");
    // Moving 70 cards from top to bottom keeps the size but shifts where the list starts in its
    // storage.
    for (int k = 0; k < 70; ++k) list.push_back(list.pop_front());
    checkAll("wrapped around");
    // Two cards leave for good and a third goes to the bottom, so 148 remain and the indices used
    // below, up to 140, are still valid.
    list.erase(3);
    list.erase(120);
    list.push_back(list.erase(60));
    checkAll("removals");
    // This card is also still further down the list, so the same pointer now stands at two
    // positions and must be counted at both.
    list.Set(0, owned[1].get());
    list.Swap(5, 140);
    list.ReplaceWithTop(77);
    checkAll("set and swapped");
    // operator[] hands out a reference and the write happens after it has returned. Anything the
    // list remembers about card values has to allow for such changes.
    std::swap(list[2], list[100]);
    list[7] = owned[4].get();
    checkAll("written in place");
}

TEST(SlotData, ResetKeepsCardsAndReturnCardsEmptiesInOrder) {
    // Neither the hand nor the shoe owns these cards. They are declared first so that they outlive
    // both.
    CardData a(Rank::A, Suit::Heart), b(Rank::N_5, Suit::Club);
    SlotData hand;
    hand.Reset();
    hand.AddCard(&a);
    hand.AddCard(&b);
    hand.Pot = 100;
    hand.IsSurrender = true;
    hand.AllowShowSurrender = false;
    // Reset clears the stake, the result and the surrender flags but leaves the cards; taking them
    // out is the work of ReturnCards.
    hand.Reset();
    EXPECT_EQ(hand.Pot, 0);
    EXPECT_FALSE(hand.IsSurrender);
    EXPECT_TRUE(hand.AllowShowSurrender);
    EXPECT_EQ(hand.Result, GameResult::None);
    EXPECT_EQ(hand.cardDatas.size(), 2u);
    EXPECT_EQ(hand.GetLastCard(), &b);
    DeckData shoe;
    shoe.CreateDeck(1);
    hand.ReturnCards(shoe);
    EXPECT_TRUE(hand.IsEmpty());
    EXPECT_EQ(hand.Total(), 0);
    EXPECT_EQ(hand.PopCard(), nullptr);
    const CardList& cards = shoe.GetCards();
    ASSERT_EQ(cards.size(), 54u);
    // The hand's cards go beneath the 52 already there, in the order they were dealt.
    EXPECT_EQ(cards[52], &a);
    EXPECT_EQ(cards[53], &b);
}

// The running totals follow a face-down card until it is turned, and cards that leave the hand.
TEST(SlotData, RunningTotalsLeaveOutFaceDownCards) {
    CardData six(Rank::N_6, Suit::Heart), ace(Rank::A, Suit::Spade), king(Rank::K, Suit::Club);
    SlotData hand;
    hand.AddCard(&six);
    // Set before the card is added, because AddCard goes by this flag when it decides whether the
    // card counts as face up.
    ace.IsClose = true;
    hand.AddCard(&ace);
    EXPECT_EQ(hand.Total(), 17);
    EXPECT_EQ(hand.FaceUpTotal(), 6);
    EXPECT_FALSE(hand.FaceUpHasAce());
    // Turned through the hand, not by clearing IsClose on the card, so that the face-up total and
    // the ace flag move with it: 6 + 1, and 10 more for the ace, is 17.
    hand.TurnUp(ace);
    EXPECT_FALSE(ace.IsClose);
    EXPECT_EQ(hand.FaceUpTotal(), 17);
    EXPECT_TRUE(hand.FaceUpHasAce());
    hand.TurnUp(ace);  // already face up: nothing changes
    EXPECT_EQ(hand.FaceUpTotal(), 17);

    king.IsClose = true;
    hand.AddCard(&king);
    EXPECT_EQ(hand.Total(), 17);  // 6 + 1 + 10: the ace counts 1 again
    EXPECT_EQ(hand.HardTotal(), 17);
    // Also 17, but by another sum: the hidden king is left out, so the ace may count 11 beside the
    // 6.
    EXPECT_EQ(hand.FaceUpTotal(), 17);
    EXPECT_EQ(hand.PopCard(), &king);
    // The king leaves while face down, so only the full total may drop; taking 10 from the face-up
    // total as well would spoil it.
    EXPECT_EQ(hand.FaceUpTotal(), 17);
    EXPECT_EQ(hand.PopCard(), &ace);
    EXPECT_EQ(hand.Total(), 6);
    EXPECT_EQ(hand.FaceUpTotal(), 6);
    EXPECT_FALSE(hand.FaceUpHasAce());
}

TEST(SeatData, AddingASlotTwiceKeepsTheFirstHand) {
    CardData card(Rank::K, Suit::Spade);
    SeatData seat;
    EXPECT_FALSE(seat.HasSlot(Slot::Slot_1));
    EXPECT_EQ(seat.GetSlotData(Slot::Slot_2), nullptr);
    seat.AddSlot(Slot::Slot_1);
    seat.GetSlotData(Slot::Slot_1)->AddCard(&card);
    // A second AddSlot must not replace the hand, or the card dealt to it would be lost.
    seat.AddSlot(Slot::Slot_1);
    EXPECT_EQ(seat.GetSlotData(Slot::Slot_1)->GetLastCard(), &card);
    EXPECT_FALSE(seat.HasSlot(Slot::Slot_2));
    // A number that is no slot gives false, like a slot that was not added.
    EXPECT_FALSE(seat.HasSlot(static_cast<Slot>(7)));
}

}  // namespace
