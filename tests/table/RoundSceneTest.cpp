/*
 * Plays complete rounds on the real scene with stacked cards and checks what the player sees and
 * what the balance becomes. A test stakes chips, deals, and then lets Watch run frames until no
 * list is playing, collecting which panels and effects appeared on the way. Press does the same
 * after an action button, and ExpectBetweenRounds checks that the table is ready for the next bet.
 * Since a finished round stakes the main bet again when the balance allows it, the final balances
 * usually include that second stake.
 */
#include <string>
#include <vector>

#include "profile/LevelManager.h"
#include "table/BetArea.h"
#include "table/CardPool.h"
#include "table/ChipLayer.h"
#include "table/ChipUIPool.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// What the screen showed at any frame while a round played.
struct Seen {
    // Flags are only ever set while watching, so true means the item was visible in at least one
    // sampled frame, not that it still is.
    bool actions = false;
    bool insurance = false;
    bool win = false;
    bool blackjack = false;
    bool lose = false;
    bool push = false;
    bool offer = false;
};

// Whole rounds through the real scene: the deal button, the action buttons and the dialogs
// tapped as a player would, with the shoe stacked (normal games deal it as it lies).
class RoundSceneTest : public TableSceneFixture {
public:
    // The scene is already open when a test body starts. Tests that need another balance save it
    // and call Open again.
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
    }
    // Runs frames until every list has played, noting what was on screen at each frame.
    Seen Watch() {
        Seen seen;
        // The screen is sampled before the playback count is checked, so the frame in which the
        // last list ended is included. The limit of 1200 frames turns a list that never ends into
        // a failure.
        for (int i = 0; i < 1200; ++i) {
            seen.actions |= Shows(Path::ActionGroup);
            seen.insurance |= Shows(Path::Insurance);
            seen.win |= Shows(Path::WinEffect);
            seen.blackjack |= Shows(Path::BlackJackEffect);
            seen.lose |= Shows(Path::LoseEffect);
            seen.push |= Shows(Path::PushEffect);
            seen.offer |= Shows(Path::Offer);
            if (Table().RunningPlaybacks() == 0) break;
            Frames();
        }
        EXPECT_EQ(Table().RunningPlaybacks(), 0);
        return seen;
    }
    Seen Press(const char* button) {
        // Watching starts straight after the tap, with no frame run in between, so an effect that
        // shows only briefly is not missed.
        app->TapNode(std::string(Path::ActionGroup) + "/" + button);
        return Watch();
    }
    // Between rounds: the deal button back, the tray taking touches, no card left on the table.
    void ExpectBetweenRounds() {
        Advance(0.4);  // the bet circles grow back
        EXPECT_TRUE(Shows(Path::DealButton));
        EXPECT_FALSE(Shows(Path::ActionGroup));
        EXPECT_TRUE(Shows(Path::ChipPanel));
        EXPECT_TRUE(Find("Canvas/ChipLayer")->GetComponent<ChipLayer>()->AllowTouch);
        // A seat may have no view for a slot; such a null view is skipped rather than treated as a
        // failure.
        for (Seat seat : {Seat::Dealer, Seat::Player_1})
            for (Slot slot : {Slot::Slot_1, Slot::Slot_2})
                if (SlotView* hand = Table().GetSlotView(seat, slot)) {
                    EXPECT_TRUE(hand->Cards().empty());
                }
        EXPECT_NEAR(Find("Canvas/ChipLayer/BetCircles/NormalCircleBet")->localScale.x, 1, 1e-3)
            << "circles back";
    }
    // `occurrence` counts from zero and goes down only on plays of the matching clip, because the
    // comparison before it short-circuits. Asking for 3 therefore gives the fourth play, and -1
    // means there were not that many.
    double SoundTime(std::string_view clip, int occurrence = 0) {
        for (const auto& play : app->Sounds().Plays())
            if (play.clipPath == clip && occurrence-- == 0) return play.time;
        return -1;
    }
};

TEST_F(RoundSceneTest, ANaturalBlackjackIsPaidAndRestakedWithoutTheActionButtonsEverShowing) {
    TapChip(100);
    ClearSounds();
    // Cards go dealer, player, dealer, player, so the player holds an ace and a king against 16.
    Deal({Rank::N_9, Rank::A, Rank::N_7, Rank::K});
    const Seen seen = Watch();
    EXPECT_FALSE(seen.actions);
    EXPECT_FALSE(seen.insurance);
    EXPECT_TRUE(seen.blackjack);
    EXPECT_FALSE(seen.win) << "a blackjack has its own effect";
    EXPECT_EQ(Played(Constant::Sound::Shuffle), 1);
    EXPECT_EQ(Played(Constant::Sound::CardDeal), 4);
    EXPECT_EQ(Played(Constant::Sound::WinGame), 1);
    EXPECT_NEAR(SoundTime(Constant::Sound::CardDeal) - SoundTime(Constant::Sound::Shuffle), 1.5, 0.05)
        << "the first card waits for the shuffle";
    EXPECT_NEAR(SoundTime(Constant::Sound::CardDeal, 3) - SoundTime(Constant::Sound::CardDeal, 2), 0.3, 0.05);
    EXPECT_EQ(Text("Canvas/Effects/BlackJackEffect/ScorePanel/Coin"), "+150") << "3 to 2 on the stake";
    ExpectBetweenRounds();
    EXPECT_EQ(Table().Controller().NormalBet(), 100) << "the bet is repeated";
    EXPECT_TRUE(Interactable(Path::DealButton));
    // The 250 is the stake of 100 plus winnings of 150; the last 100 is the repeated bet, which
    // leaves 1050.
    EXPECT_EQ(Coin(), 1000 - 100 + 250 - 100);
    EXPECT_EQ(Text(Path::Balance), "1.050");
}

TEST_F(RoundSceneTest, TheEndOfARoundShowsTheResultThenCollectsTheCardsThenRestoresTheTable) {
    TapChip(100);
    // The player's 16 stands against the dealer's 19 and loses.
    Deal({Rank::K, Rank::N_10, Rank::N_9, Rank::N_6});
    Watch();
    app->TapNode(std::string(Path::ActionGroup) + "/StandButton");
    // Stand: the buttons go, the hole card turns, the dealer's score and the result show; then the end.
    for (int i = 0; i < 120 && !Shows(Path::LoseEffect); ++i) Frames();
    ASSERT_TRUE(Shows(Path::LoseEffect)) << "step one: the result's effect";
    EXPECT_EQ(Text(Path::PlayerSlot1), "Slot 1 Lose");
    EXPECT_EQ(Text(Path::DealerCard), "Dealer Win");
    EXPECT_EQ(Player().Cards().size(), 2u) << "the cards stay while the result shows";
    // The waits are tied to the length of the end's steps: after this one the hand is empty but
    // the deal button is still hidden, and the next one gives the cards time to reach the pool.
    Advance(2.1);
    EXPECT_TRUE(Player().Cards().empty()) << "step two: the cards fly to the collect point";
    EXPECT_FALSE(Shows(Path::DealButton));
    Advance(0.6);
    EXPECT_GE(Find("Canvas/Table/PositionLayer/CardPool")->GetComponent<CardPool>()->SpareCount(), 4u)
        << "and into the pool";
    Watch();
    ExpectBetweenRounds();
    EXPECT_EQ(Coin(), 1000 - 100 - 100);
}

TEST_F(RoundSceneTest, TheInsuranceOfferHidesTheButtonsAndEitherAnswerBringsThemBack) {
    struct Case {
        const char* answer;
        std::int64_t afterAnswer;  // balance once the answer is taken
        std::int64_t end;          // balance after the won round and the repeated bet
    };
    // Insurance costs 50, so Yes leaves 1000 - 100 - 50 = 850 and No leaves 900. The dealer's ace
    // and 7 are no blackjack, so the insurance is lost. The win then returns 200 and the repeated
    // bet takes 100, giving 950 and 1000.
    for (const Case& c : {Case{Path::InsuranceYes, 850, 950}, Case{Path::InsuranceNo, 900, 1000}}) {
        SCOPED_TRACE(c.answer);
        SaveBalance(1000);
        Open();
        TapChip(100);
        Deal({Rank::A, Rank::N_10, Rank::N_7, Rank::N_9});
        Seen seen = Watch();
        ASSERT_TRUE(Shows(Path::Insurance));
        EXPECT_FALSE(Shows(Path::ActionGroup));
        EXPECT_FALSE(seen.actions);
        app->TapNode(c.answer);
        seen = Watch();
        EXPECT_EQ(Coin(), c.afterAnswer);
        EXPECT_TRUE(Shows(Path::ActionGroup)) << "the controller's next list offers the actions";
        EXPECT_FALSE(EnabledActions().empty());
        // The dialog needs a moment to disappear after the answer, so its absence is checked only
        // now.
        Advance(0.3);
        EXPECT_FALSE(Shows(Path::Insurance));
        seen = Press("StandButton");
        EXPECT_TRUE(seen.win) << "19 beats the dealer's soft 18";
        ExpectBetweenRounds();
        EXPECT_EQ(Coin(), c.end);
    }
}

TEST_F(RoundSceneTest, ASplitPlaysBothHandsSideBySideToTheEnd) {
    TapChip(100);
    // Each eight gets one more card: the first hand becomes 18 with the 10, the second 17 with the
    // 9. Against the dealer's 17 that gives one win and one tie.
    Deal({Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_10, Rank::N_9});
    Watch();
    ASSERT_EQ(EnabledActions().size(), 5u) << "a pair may be split";
    Press("SplitButton");
    Engine::Node* first = Player(Slot::Slot_1).GetNode();
    Engine::Node* second = Player(Slot::Slot_2).GetNode();
    // Compares x and y only, with a tolerance of 0.01, so a difference in depth does not matter.
    auto at = [this](Engine::Node* hand, const char* marker) {
        const Engine::Vector3 a = hand->Position();
        const Engine::Vector3 b = Find(std::string("Canvas/Table/PositionLayer/") + marker)->Position();
        return std::abs(a.x - b.x) < 1e-2f && std::abs(a.y - b.y) < 1e-2f;
    };
    EXPECT_TRUE(at(first, "PositionSlot1Split"));
    EXPECT_TRUE(at(second, "PositionSlot2Split"));
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FLOAT_EQ(Find(Path::PlayerSlot1)->localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(Find(Path::PlayerSlot2)->localScale.x, 0.9f);
    EXPECT_EQ(Text(Path::PlayerSlot1), "8 Diamond -- 10 Heart -- ");
    EXPECT_TRUE(Player(Slot::Slot_1).IsFocus());
    EXPECT_FALSE(Player(Slot::Slot_2).IsFocus());
    ASSERT_EQ(Player(Slot::Slot_2).Cards().size(), 2u);
    // Index 1 is the card dealt to the hand after the split; index 0 is the eight it was split off
    // with.
    EXPECT_TRUE(Shaded(Player(Slot::Slot_2).Cards()[1])) << "the waiting hand's new card is dealt shaded";
    EXPECT_EQ(Player(Slot::Slot_2).ChipsInPot(0).size(), 1u) << "the second hand has its own stake";
    EXPECT_EQ(Coin(), 800);

    Press("StandButton");
    EXPECT_EQ(Table().Controller().CurrentPlayerSlot(), Slot::Slot_2);
    EXPECT_FLOAT_EQ(Find(Path::PlayerSlot1)->localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(Find(Path::PlayerSlot2)->localScale.x, 1.1f);
    EXPECT_FALSE(Player(Slot::Slot_1).IsFocus());
    EXPECT_TRUE(Player(Slot::Slot_2).IsFocus());
    EXPECT_FALSE(Shaded(Player(Slot::Slot_2).Cards()[1]));
    EXPECT_FALSE(EnabledActions().empty());

    // Tapped without Watch, which would run on past the end of the round. The results have to be
    // read while they are still on the hands.
    app->TapNode(std::string(Path::ActionGroup) + "/StandButton");
    Advance(1.2);
    EXPECT_EQ(Text(Path::PlayerSlot1), "Slot 1 Win");
    EXPECT_EQ(Text(Path::PlayerSlot2), "Slot 2 Tie");
    EXPECT_TRUE(Player(Slot::Slot_1).IsFocus() && Player(Slot::Slot_2).IsFocus())
        << "both in view for the dealer";
    Watch();
    ExpectBetweenRounds();
    EXPECT_FALSE(Shows(Path::PlayerSlot2));
    EXPECT_FLOAT_EQ(Find(Path::PlayerSlot1)->localScale.x, 1.0f);
    EXPECT_EQ(Table().Controller().NormalBet(), 100) << "one hand's bet is repeated, not two";
    // The winning hand returns 200, the tied one its 100, and one bet of 100 is staked again.
    EXPECT_EQ(Coin(), 800 + 200 + 100 - 100);
}

TEST_F(RoundSceneTest, ARestakeTheBalanceCannotCoverEmptiesTheAreaAndOutOfChipsOffersAfterTheEnd) {
    struct Case {
        std::int64_t balance;
        bool offer;
    };
    // Losing 100 leaves 50 in the first case and 0 in the second. Neither covers another 100, so
    // both areas end up empty, but only the player with nothing left gets the offer.
    for (const Case& c : {Case{150, false}, Case{100, true}}) {
        SCOPED_TRACE(c.balance);
        SaveBalance(c.balance);
        Open();
        TapChip(100);
        Deal({Rank::K, Rank::N_10, Rank::N_9, Rank::N_6});
        Watch();
        app->TapNode(std::string(Path::ActionGroup) + "/StandButton");
        Advance(4.5);
        EXPECT_FALSE(Shows(Path::Offer)) << "not before the end's three steps";
        const Seen seen = Watch();
        EXPECT_EQ(seen.offer || Shows(Path::Offer), c.offer);
        EXPECT_TRUE(Find(Path::MainArea)->GetComponent<BetArea>()->GetChips().empty());
        EXPECT_EQ(Table().Controller().NormalBet(), 0);
        EXPECT_FALSE(Interactable(Path::DealButton));
        EXPECT_TRUE(Shows(Path::DealButton));
        EXPECT_EQ(Coin(), c.balance - 100);
    }
}

TEST_F(RoundSceneTest, TheOutOfChipsOfferGreetsAPlayerBelowTheTablesFirstChip) {
    // The two balances lie on either side of 10, the lowest one that still opens the table without
    // the offer.
    for (const auto& [balance, offer] : {std::pair{9, true}, std::pair{10, false}}) {
        SCOPED_TRACE(balance);
        SaveBalance(balance);
        Open();
        EXPECT_EQ(Shows(Path::Offer), offer);
    }
}

TEST_F(RoundSceneTest, APushShowsItsOwnBannerWithoutASoundAndCountsAsALossInLevelMode) {
    GameDataManager::Instance().Load();
    LevelManager::Default().EnterLevel(0);
    // The level is entered on both sides of the Restart, so that it is in force when Open builds
    // the table.
    Restart();
    LevelManager::Default().EnterLevel(0);
    Open();
    TapChip(100);
    Deal({Rank::K, Rank::N_10, Rank::N_8, Rank::N_8});
    Watch();
    // Drops the sounds of the deal, so the count below covers only the stand and the end of the
    // round.
    ClearSounds();
    const Seen seen = Press("StandButton");
    EXPECT_TRUE(seen.push);
    EXPECT_FALSE(seen.win || seen.lose || seen.blackjack);
    EXPECT_EQ(Played(Constant::Sound::WinGame) + Played(Constant::Sound::LoseGame), 0);
    EXPECT_EQ(Text(Path::PlayerSlot1), "Slot 1 Tie");
    EXPECT_EQ(Text(Path::Score), "0           1");
    EXPECT_EQ(Coin(), 1000 - 100);
}

TEST_F(RoundSceneTest, AWonSideBetShowsThePairBadgeAndPaysAtTheOpening) {
    TapChip(100);
    Drag(TrayChip(50), Path::SideArea);
    ASSERT_EQ(Coin(), 850);
    ClearSounds();
    // A red and a black eight pay 5 to 1 on the 50 staked; the dealer's 16 draws a 2 and wins.
    Stack({{Rank::N_9, Suit::Club},
           {Rank::N_8, Suit::Heart},
           {Rank::N_7, Suit::Club},
           {Rank::N_8, Suit::Spade},
           {Rank::N_2, Suit::Club}});
    // The pair depends on suits, so the cards are stacked with them and the deal button is tapped
    // directly.
    app->TapNode(Path::DealButton);
    const std::string badge = std::string(Path::WinEffect) + "/Group/ScorePanel/PerfectPair";
    float badgeScale = 0;
    bool winBeforeActions = false;
    // Stops as soon as the action buttons show, so a win effect seen in here came before the
    // player could act. The badge grows over time, so its largest scale is kept instead of the
    // latest.
    for (int i = 0; i < 600 && !Shows(Path::ActionGroup); ++i) {
        if (Shows(Path::WinEffect)) {
            winBeforeActions = true;
            badgeScale = std::max(badgeScale, Find(badge)->localScale.x);
        }
        Frames();
    }
    EXPECT_TRUE(winBeforeActions) << "the win shows as soon as the pair is decided";
    EXPECT_EQ(Coin(), 850 + 300) << "the stake and five times it, credited with the opening";
    EXPECT_EQ(Text(Path::Balance), "1.150");
    EXPECT_EQ(Played(Constant::Sound::WinGame), 1);
    // The badge may still be growing when the buttons appear; this second lets it finish before
    // the final reading.
    Advance(1.0);
    badgeScale = std::max(badgeScale, Find(badge)->localScale.x);
    EXPECT_NEAR(badgeScale, 1, 1e-3) << "the pair badge grows to full size";
    EXPECT_EQ(Find(Path::SideArea)->GetComponent<BetArea>()->GetChips().size(), 1u)
        << "a won side bet's chips stay on the area during the round";

    Press("StandButton");
    ExpectBetweenRounds();
    EXPECT_TRUE(Find(Path::SideArea)->GetComponent<BetArea>()->GetChips().empty());
    EXPECT_EQ(Find("Canvas/Table/ChipPool")->GetComponent<ChipUIPool>()->SpareCount(50), 1u)
        << "the won side bet's chip went back to the pool instead of staying on the emptied area";
    EXPECT_EQ(Table().Controller().NormalBet(), 100);
    // The dealer's 9, 7 and 2 make 18 against the player's 16, so nothing comes back for the main
    // bet and another 100 is staked.
    EXPECT_EQ(Coin(), 1150 - 100) << "the lost main bet is restaked; the side bet is not returned again";
}

TEST_F(RoundSceneTest, ALostSideBetLeavesAfterTheOpeningAndOnlyTheMainBetIsRepeated) {
    TapChip(100);
    Drag(TrayChip(50), Path::SideArea);
    ASSERT_EQ(Coin(), 850);
    // A 10 and a 9 make no pair, so the side bet of 50 is lost, while 19 beats the dealer's 17 and
    // returns 200.
    Deal({Rank::K, Rank::N_10, Rank::N_7, Rank::N_9});
    Watch();
    EXPECT_EQ(Find("Canvas/Table/ChipPool")->GetComponent<ChipUIPool>()->SpareCount(50), 1u)
        << "the side bet flew to the pool once it was decided";
    Press("StandButton");
    ExpectBetweenRounds();
    EXPECT_TRUE(Find(Path::SideArea)->GetComponent<BetArea>()->GetChips().empty());
    EXPECT_EQ(Table().Controller().SpecialPairBet(), 0);
    EXPECT_EQ(Table().Controller().NormalBet(), 100);
    EXPECT_EQ(Coin(), 850 + 200 - 100);
}

TEST_F(RoundSceneTest, ADoubleShowsASecondEqualStakeAndDealsOneCard) {
    // Two different chips make the bet of 60, so each pot has to hold two chips once the double
    // has matched it.
    TapChip(50);
    TapChip(10);
    Deal({Rank::K, Rank::N_6, Rank::N_7, Rank::N_5, Rank::N_9});
    Watch();
    app->TapNode(std::string(Path::ActionGroup) + "/DoubleButton");
    Advance(0.1);
    EXPECT_EQ(Player().ChipsInPot(0).size(), 2u);
    EXPECT_EQ(Player().ChipsInPot(1).size(), 2u);
    // Both stakes of 60 have left the balance, and the win returns twice the 120, which makes 1120
    // while the cards are still moving.
    EXPECT_EQ(Coin(), 1000 - 120 + 240) << "the round is settled when its list arrives, before it plays";
    Watch();
    EXPECT_EQ(Player().Cards().empty(), true);
    ExpectBetweenRounds();
    EXPECT_EQ(Coin(), 1000 - 120 + 240 - 60) << "20 beats 17; the single bet is repeated";
}

TEST_F(RoundSceneTest, ASecondTapWhileADoubleEndsTheRoundReachesNothing) {
    TapChip(50);  // repeated by every round that follows
    for (const char* second : {"StandButton", "HitButton", "SurrenderButton", "DoubleButton"}) {
        SCOPED_TRACE(second);
        // Read with the round's 50 already taken. The double takes another 50 and the win returns
        // 200, so the balance goes up by 150 before the next 50 is staked. Reading it anew each
        // time lets the four rounds follow one another.
        const std::int64_t staked = Coin();
        Deal({Rank::K, Rank::N_6, Rank::N_7, Rank::N_5, Rank::N_9});
        Watch();
        app->TapNode(std::string(Path::ActionGroup) + "/DoubleButton");
        Frames();
        EXPECT_EQ(Coin(), staked - 50 + 200) << "20 beats 17 on a doubled 50";
        // Comes one frame after the double, while its list is still playing. The balance is
        // compared at once, before the repeated bet can change it.
        app->TapNode(std::string(Path::ActionGroup) + "/" + second);
        EXPECT_EQ(Coin(), staked - 50 + 200) << "a settled round is not paid again";
        Watch();
        ExpectBetweenRounds();
    }
}

}  // namespace
}  // namespace TableTest
