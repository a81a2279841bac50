/*
 * Drives the hand views directly, without a round, and checks where cards, chips and the score
 * badge are at given moments. Cards and chips come from the scene's own pools and are handed to a
 * hand, which lays them out and starts their movement. Sizes and totals are read straight after
 * the call, positions and transparency after the clock has moved on. Nothing else acts on the
 * hands, so a test that uses one hand for several cases has to reset it itself.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "table/CardPool.h"
#include "table/CardView.h"
#include "table/ChipUIPool.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// The hand views of the real table, driven directly with cards and chips from the scene's own
// pools, timed on the headless clock (frames of 1/60 s; a tween starts on the frame after the
// call that makes it).
class HandViewSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
    }
    CardView* NewCard(Rank rank, Suit suit, bool faceDown = false) {
        CardView* card = Find("Canvas/Table/PositionLayer/CardPool")->GetComponent<CardPool>()->GetCard();
        // The card gets its face before a hand sees it, so a hand lays out a finished card.
        card->UpdateData(rank, suit, faceDown);
        return card;
    }
    ChipUIPool& ChipPool() { return *Find("Canvas/Table/ChipPool")->GetComponent<ChipUIPool>(); }
    // The chip lying in the tray serves as the model from which the pool makes or picks a chip of
    // the same value.
    ChipUI& TrayChipView(std::int64_t coin) { return *Find(TrayChip(coin))->GetComponent<ChipUI>(); }
    std::vector<float> CardXs(const SlotView& hand) {
        std::vector<float> xs;
        for (const CardView* card : hand.Cards()) xs.push_back(card->GetNode()->localPosition.x);
        return xs;
    }
    Engine::Node& Badge(SlotView& hand) { return *hand.GetNode()->Find("ScorePanel"); }
    // Whether the cards lie at these x positions, to a thousandth of a unit.
    bool CardsAt(const SlotView& hand, const std::vector<float>& xs) {
        const std::vector<float> at = CardXs(hand);
        // A different number of cards counts as not in place, and the check also keeps the loop
        // below within both lists.
        if (at.size() != xs.size()) return false;
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (std::abs(at[i] - xs[i]) > 1e-3f) return false;
        return true;
    }
};

TEST_F(HandViewSceneTest, CardsOverlapFiftyUnitsApartInAHandAsWideAsTheyNeed) {
    struct Case {
        int cards;
        float width;
        std::vector<float> xs;
    };
    // The width is 105 for one card and 50 more for each further one, so five need 105 + 4 * 50 =
    // 305. The first card lies at -0.5 - 25 for each further card, which for five gives -100.5,
    // and the others follow 50 apart.
    const Case cases[] = {
        {1, 105, {-0.5f}},
        {2, 155, {-25.5f, 24.5f}},
        {3, 205, {-50.5f, -0.5f, 49.5f}},
        {5, 305, {-100.5f, -50.5f, -0.5f, 49.5f, 99.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards");
        SlotView& hand = Player();
        // The same hand is used for each case, so the cards of the last one are taken out and
        // hidden first; otherwise they would add to the width.
        hand.Reset();
        for (CardView* card : hand.ReturnCards()) card->GetNode()->SetActive(false);
        for (int i = 0; i < c.cards; ++i) hand.AddCard(NewCard(Rank::N_9, Suit::Club));
        // The width is right as soon as the cards are added, while the cards themselves still have
        // to slide.
        EXPECT_FLOAT_EQ(hand.WidthSlot(), c.width);
        EXPECT_FLOAT_EQ(hand.GetNode()->size.x, c.width) << "the view is as wide as the hand";
        Advance(0.2);
        EXPECT_FALSE(CardsAt(hand, c.xs)) << "still sliding after 0.2 s of 0.35 s";
        Advance(0.2);
        EXPECT_TRUE(CardsAt(hand, c.xs)) << ::testing::PrintToString(CardXs(hand));
        for (std::size_t i = 1; i < hand.Cards().size(); ++i)
            EXPECT_GT(hand.Cards()[i]->GetNode()->SiblingIndex(),
                      hand.Cards()[i - 1]->GetNode()->SiblingIndex())
                << "a later card lies over an earlier one";
    }
}

TEST_F(HandViewSceneTest, TakingTheSecondCardAwayNarrowsTheHandAndCentresTheFirst) {
    SlotView& hand = Player();
    CardView* first = NewCard(Rank::N_8, Suit::Heart);
    hand.AddCard(first);
    hand.AddCard(NewCard(Rank::N_8, Suit::Spade));
    Advance(0.4);
    CardView* popped = hand.PopCard();
    EXPECT_NE(popped, first);
    // Back to the width of one card at once; the card left behind needs its slide to reach the
    // middle again.
    EXPECT_FLOAT_EQ(hand.WidthSlot(), 105);
    Advance(0.4);
    EXPECT_TRUE(CardsAt(hand, {-0.5f})) << ::testing::PrintToString(CardXs(hand));
}

TEST_F(HandViewSceneTest, AFlipShowsTheNewFaceAtItsMiddleAndIsWholeAgainAfterThreeTenths) {
    SlotView& dealer = Dealer();
    dealer.AddCard(NewCard(Rank::N_10, Suit::Diamond));
    CardView* hole = NewCard(Rank::A, Suit::Spade, true);
    dealer.AddCard(hole);
    ASSERT_TRUE(FaceDown(hole));
    const CardData shown(Rank::A, Suit::Spade);
    // Index 1 is the second card, as counting starts at 0. The face is passed in with the call.
    dealer.FlipCardAtIndex(1, shown);

    // The flip narrows the card, changes its face at 0.15 s and widens it again until 0.3 s. The
    // samples at 0.1, 0.2 and 0.35 s fall in the first half, in the second half and after the end.
    Advance(0.1);
    EXPECT_TRUE(FaceDown(hole)) << "the back stays until the card is edge-on";
    EXPECT_LT(hole->GetNode()->localScale.x, 0.7f);
    Advance(0.1);
    EXPECT_FALSE(FaceDown(hole)) << "the face is set at 0.15 s";
    EXPECT_LT(hole->GetNode()->localScale.x, 1.0f) << "and it is still turning";
    Advance(0.15);
    EXPECT_FLOAT_EQ(hole->GetNode()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(hole->GetNode()->localScale.y, 1.0f);
}

TEST_F(HandViewSceneTest, TheScoreBadgeFadesInATenthAndOnlyItsNumberChangesWhenShown) {
    SlotView& hand = Player();
    Engine::Node& badge = Badge(hand);
    auto& score = *badge.GetComponentInChildren<Engine::Label>();
    hand.ShowScore(12, false, true);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(score.GetText(), "12");
    EXPECT_FLOAT_EQ(Alpha(&badge), 0);
    Advance(0.05);
    EXPECT_GT(Alpha(&badge), 0);
    EXPECT_LT(Alpha(&badge), 1);
    Advance(0.1);
    EXPECT_FLOAT_EQ(Alpha(&badge), 1);

    hand.ShowScore(19, false, true);
    EXPECT_EQ(score.GetText(), "19");
    // A fade started by mistake would only begin on a later frame, so frames must run before the
    // transparency says anything.
    Frames();
    EXPECT_FLOAT_EQ(Alpha(&badge), 1) << "a shown badge does not fade in again";

    hand.HideScore(false);
    EXPECT_FALSE(badge.ActiveSelf()) << "hidden at once without the effect";
}

TEST_F(HandViewSceneTest, HidingTheBadgeDuringItsFadeInFadesOutFromFull) {
    SlotView& hand = Player();
    Engine::Node& badge = Badge(hand);
    hand.ShowScore(7, false, true);
    Advance(0.05);
    // Only half of the fade-in has played, so the badge is partly transparent at this point.
    hand.HideScore(true);
    EXPECT_FLOAT_EQ(Alpha(&badge), 1) << "the fade-in is stopped and the fade-out starts from full";
    Advance(0.06);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_LT(Alpha(&badge), 1);
    // 0.16 s since HideScore, past the tenth of a second the fade takes.
    Advance(0.1);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(HandViewSceneTest, AHandOutOfPlayDealsItsCardsShaded) {
    SlotView& hand = Player(Slot::Slot_2);
    // The focus is taken away before the card is added, so the shade must come from adding it and
    // not from a change of focus.
    hand.UnFocus();
    CardView* card = NewCard(Rank::K, Suit::Heart);
    hand.AddCard(card);
    EXPECT_TRUE(Shaded(card));
    hand.Focus();
    EXPECT_FALSE(Shaded(card));
    EXPECT_TRUE(hand.IsFocus());
}

TEST_F(HandViewSceneTest, ChipsGoUpToTheDealerOnALossAndDownToThePlayerOtherwise) {
    struct Case {
        GameResult result;
        float y;
    };
    for (const Case& c :
         {Case{GameResult::Lose, 900}, Case{GameResult::Win, -900}, Case{GameResult::Tie, -900}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        SlotView& hand = Player();
        // The cases share one hand, and chips left from the case before would be counted among
        // those that arrive.
        hand.Reset();
        for (std::int64_t coin : {10, 50})
            hand.AddChipToPotAtIndex(0, ChipPool().Pop(TrayChipView(coin), hand.GetNode()));
        // Adds a second pot with a 10 and a 50 of its own, so four chips have to travel in all.
        hand.Double(ChipPool());
        ASSERT_EQ(hand.ChipsInPot(1).size(), 2u);
        Advance(0.6);  // the doubled stake has settled on its pot
        std::vector<ChipUI*> arrived;
        hand.MoveChipResultAction(c.result, [&arrived](ChipUI* chip) { arrived.push_back(chip); });
        // The clock is read at 0.2 and 0.3 s, on either side of the 0.25 s a move takes.
        Advance(0.2);
        EXPECT_TRUE(arrived.empty()) << "a chip's move takes 0.25 s";
        Advance(0.1);
        ASSERT_EQ(arrived.size(), 4u);
        for (ChipUI* chip : arrived) EXPECT_FLOAT_EQ(chip->GetNode()->localPosition.y, c.y);
    }
}

TEST_F(HandViewSceneTest, ADoubleCopiesThePotChipForChipAndStacksEachPotByValue) {
    SlotView& hand = Player();
    for (std::int64_t coin : {100, 10, 50}) {
        ChipUI* chip = ChipPool().Pop(TrayChipView(coin), hand.GetNode());
        // Shifts each chip sideways by its own value, so the three start from different places and
        // the stacking has real work to do.
        chip->GetNode()->SetPosition(chip->GetNode()->Position() +
                                     Engine::Vector3{static_cast<float>(coin), 0, 0});
        hand.AddChipToPotAtIndex(0, chip);
    }
    hand.ArrangeChip(0);
    hand.Double(ChipPool());
    std::vector<std::int64_t> stake, doubled;
    for (const ChipUI* chip : hand.ChipsInPot(0)) stake.push_back(chip->Coin());
    for (const ChipUI* chip : hand.ChipsInPot(1)) doubled.push_back(chip->Coin());
    EXPECT_EQ(doubled, stake);
    // The pot's list keeps the order in which the chips were added. Only their places on the table
    // are sorted by value, which the last check reads from the bottom up.
    EXPECT_EQ(stake, (std::vector<std::int64_t>{100, 10, 50}));
    Advance(0.6);
    for (int pot : {0, 1}) {
        SCOPED_TRACE(pot);
        EXPECT_EQ(StackBottomUp(hand.ChipsInPot(pot)), (std::vector<std::int64_t>{100, 50, 10}))
            << "the largest chip lies at the bottom";
    }
}

}  // namespace
}  // namespace TableTest
