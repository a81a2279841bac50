/*
 * Plays rounds at the three dealing speeds and checks that speed changes only the time a round
 * takes, not its result. A test stores the speed, opens the table, stakes a chip and deals fixed
 * cards, then runs frames until the wanted buttons can be pressed. The number of frames that took
 * is the measure of speed. Further tests tap a button or press a key while a card is still flying
 * and check whether that input is acted on once, dropped, or forgotten with its hand.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Key.h"
#include "engine/storage/KeyValueStore.h"
#include "profile/DealSpeed.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// The table at each dealing speed, the speed stored as the settings store keeps it.
class DealSpeedSceneTest : public TableSceneFixture {
public:
    // The speed is saved before the scene opens, so the table has it from its first card.
    void OpenAt(DealSpeed speed) {
        DealSpeedSetting::Save(speed);
        Open();
    }
    // Frames until the action buttons can be pressed (at most 20 s of them); how many it took.
    int UntilActions() {
        // Returns 0 when the button can be pressed already. When the limit is reached the
        // expectation fails but the test goes on, with 1200 as the result.
        int frames = 0;
        for (; frames < 1200 && !Interactable(ActionButton("StandButton")); ++frames) Frames();
        EXPECT_TRUE(Interactable(ActionButton("StandButton"))) << "the action buttons never came";
        return frames;
    }
    // Frames until the next bet can be dealt.
    int UntilNextBet() {
        // The deal button needs a stake, so this also waits for the last bet to be placed again.
        int frames = 0;
        for (; frames < 1200 && !Interactable(Path::DealButton); ++frames) Frames();
        EXPECT_TRUE(Interactable(Path::DealButton)) << "the next bet never came";
        return frames;
    }
};

// What a round left behind: the balance shown and owned, the saved records.
struct Outcome {
    std::int64_t coin = 0;
    std::string balance;
    PlayerData saved{-1, -1};
    StatisticData statistic;
    int dealSounds = 0;
    int winSounds = 0;
    int framesToNextBet = 0;
};

TEST_F(DealSpeedSceneTest, ARoundEndsTheSameAtEverySpeedFastInHalfTheTimeInstantInAFewFrames) {
    std::vector<Outcome> outcomes;
    // The order of this list matters: the results are read back below by index, as normal, fast
    // and instant.
    for (DealSpeed speed : DealSpeedSetting::_ALL) {
        SCOPED_TRACE(std::string(DealSpeedSetting::NameOf(speed)));
        StartAfresh();
        OpenAt(speed);
        TapChip(100);
        // Forgets the click of placing the chip, so that only sounds of the round are counted.
        ClearSounds();
        // Player 5 + 6, a hit to 20 and a stand against the dealer's 17.
        Deal({Rank::K, Rank::N_5, Rank::N_7, Rank::N_6, Rank::N_9});
        // The count adds up the three waits of the round: for the deal, for the hit's card and for
        // the end of the round.
        int frames = UntilActions();
        app->TapNode(ActionButton("HitButton"));
        frames += UntilActions();
        app->TapNode(ActionButton("StandButton"));
        frames += UntilNextBet();
        Settle();
        // The play-time counter runs on at the table: every run stays the same time in all.
        Advance(20 - static_cast<double>(frames) / 60);
        // Saved after the padding above, so the recorded play time can be compared between speeds.
        // A round of 600 frames took 10 s and gets 10 s more; one of 30 frames gets 19.5 s more.
        GameDataManager::Instance().SaveStatisticData();

        Outcome& outcome = outcomes.emplace_back();
        outcome.coin = Coin();
        outcome.balance = Text(Path::Balance);
        outcome.saved = SavedPlayer();
        outcome.statistic = SavedStatistic();
        outcome.dealSounds = Played(Constant::Sound::CardDeal);
        outcome.winSounds = Played(Constant::Sound::WinGame);
        outcome.framesToNextBet = frames;
        EXPECT_EQ(outcome.coin, 1000 - 100 + 200 - 100) << "won 100, the bet staked again";
        EXPECT_EQ(Engine::KeyValueStore::Current().GetString(DealSpeedSetting::_KEY),
                  DealSpeedSetting::NameOf(speed));
    }
    const Outcome& normal = outcomes[0];
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.coin, normal.coin);
        EXPECT_EQ(outcome.balance, normal.balance);
        EXPECT_EQ(outcome.saved, normal.saved);
        EXPECT_EQ(outcome.statistic, normal.statistic);
        // Four cards of the deal and one for the hit; the dealer draws none on 17.
        EXPECT_EQ(outcome.dealSounds, 5) << "every card still dealt with its sound";
        EXPECT_EQ(outcome.winSounds, 1);
    }
    const Outcome& fast = outcomes[1];
    const Outcome& instant = outcomes[2];
    // Normal leaves the felt empty 1.5 s after the cards are back; Fast does not.
    const int emptyFelt = 90;
    // With 690 frames at Normal, taking off the 90 empty ones and halving gives 300, so Fast may
    // take from 294 to 306.
    EXPECT_NEAR(fast.framesToNextBet, (normal.framesToNextBet - emptyFelt) / 2, 6);
    EXPECT_LE(instant.framesToNextBet, 40) << "each step of the round in a few frames";
}

TEST_F(DealSpeedSceneTest, ATapWhileTheCardFliesIsActedOnOnceWhenTheButtonsComeBack) {
    struct Case {
        const char* name;
        DealSpeed speed;
        std::vector<const char*> tapsInFlight;  // after a first Hit, before its card has landed
        // Read from the card sounds made after the first deal. A kept hit gives two, the first
        // card and the second; a kept stand gives one.
        int cardsDealt;                         // after the first Hit, the dealer's included
        // Compared only when the round is still open, so the value in the stand row has no effect.
        int playerCards;
        bool roundOver;
        // The first Hit clicks once and a kept tap clicks when it is acted on. Two kept taps still
        // give 2 in all, and the refused double leaves 1.
        int clicks;
    };
    const Case cases[] = {
        {"a hit", DealSpeed::Normal, {"HitButton"}, 2, 4, false, 2},
        {"a hit at Fast", DealSpeed::Fast, {"HitButton"}, 2, 4, false, 2},
        {"a hit at Instant", DealSpeed::Instant, {"HitButton"}, 2, 4, false, 2},
        {"two taps, one hit", DealSpeed::Normal, {"HitButton", "HitButton"}, 2, 4, false, 2},
        {"a stand", DealSpeed::Normal, {"StandButton"}, 1, 3, true, 2},
        // Three cards: the hand no longer allows a double when the buttons come back.
        {"a double no longer allowed", DealSpeed::Normal, {"DoubleButton"}, 1, 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        OpenAt(c.speed);
        TapChip(100);
        // Player 2 + 3, then 4 and 5; the dealer stands on 17.
        Deal({Rank::K, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_4, Rank::N_5});
        UntilActions();
        // The sounds of the first four cards and of the stake are dropped here, so the counts
        // begin with the Hit.
        ClearSounds();
        app->TapNode(ActionButton("HitButton"));
        for (const char* tap : c.tapsInFlight) {
            // If the button could be pressed here, the tap would be an ordinary one and the case
            // would show nothing about kept taps.
            ASSERT_FALSE(Interactable(ActionButton(tap))) << "the tap is to land while the card flies";
            app->TapNode(ActionButton(tap));
            Frames();
        }
        Settle();
        EXPECT_EQ(Played(Constant::Sound::CardDeal), c.cardsDealt);
        EXPECT_EQ(Played(Constant::Sound::ButtonClick), c.clicks) << "a click for each tap acted on";
        if (c.roundOver) {
            EXPECT_TRUE(Shows(Path::DealButton));
            EXPECT_EQ(Coin(), 1000 - 100 - 100) << "9 loses to 17; the bet staked again";
        } else {
            EXPECT_EQ(Player().Cards().size(), static_cast<std::size_t>(c.playerCards));
            // Past two cards neither a double nor a surrender is offered, whether the hand holds
            // three cards or four.
            EXPECT_EQ(EnabledActions(), (std::vector<std::string>{"HitButton", "StandButton"}));
        }
    }
}

TEST_F(DealSpeedSceneTest, AnActionKeyWhileTheCardFliesIsKeptAsATapIs) {
    OpenAt(DealSpeed::Normal);
    TapChip(100);
    Deal({Rank::K, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_4, Rank::N_5});
    UntilActions();
    app->PressKey(Engine::Key::H);
    // No frame runs between the two presses, so the second arrives while the first hit is still
    // under way.
    app->PressKey(Engine::Key::H);
    Settle();
    EXPECT_EQ(Player().Cards().size(), 4u) << "two hits: the second kept while the first card flew";
    EXPECT_EQ(EnabledActions(), (std::vector<std::string>{"HitButton", "StandButton"}));
}

TEST_F(DealSpeedSceneTest, ATapKeptForAHandThatEndsIsNeverActedOnNotEvenInTheNextRound) {
    OpenAt(DealSpeed::Normal);
    TapChip(100);
    // Player 10 + 6; the hit's king busts the hand while a stand waits.
    Deal({Rank::N_9, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K});
    UntilActions();
    app->TapNode(ActionButton("HitButton"));
    // This stand can only be kept, as the card is in flight. The king makes 26, so the hand is
    // over before the stand could be used.
    app->TapNode(ActionButton("StandButton"));
    Settle();
    EXPECT_EQ(Coin(), 1000 - 100 - 100) << "lost once, the bet staked again";
    ASSERT_TRUE(Interactable(Path::DealButton));

    // No chip is tapped for this round, since the bet is already staked again.
    Deal({Rank::N_9, Rank::N_10, Rank::N_7, Rank::N_6});
    UntilActions();
    // Gives a stand left over from the last hand time to act; the open hand and its four actions
    // then show that it did not.
    Settle();
    EXPECT_EQ(Player().Cards().size(), 2u);
    EXPECT_EQ(EnabledActions(),
              (std::vector<std::string>{"HitButton", "StandButton", "DoubleButton", "SurrenderButton"}))
        << "the new hand waits for the player";
}

TEST_F(DealSpeedSceneTest, TheSpeedChosenInThePauseDialogPlaysTheNextCardAndShowsInTheSettings) {
    OpenAt(DealSpeed::Normal);
    TapChip(100);
    Deal({Rank::K, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_4});
    UntilActions();
    Tap("Canvas/TopBar/PauseButton");
    Advance(0.5);
    const std::string speeds = "Canvas/Dialogs/PauseDialog/Panel/Speed/";
    EXPECT_TRUE(Shows(speeds + "Normal/Mark"));
    EXPECT_FALSE(Shows(speeds + "Instant/Mark"));
    // The change is made at an open table in mid-round, and the scene is not opened again before
    // the next card.
    app->TapNode(speeds + "Instant");
    EXPECT_TRUE(Shows(speeds + "Instant/Mark"));
    EXPECT_FALSE(Shows(speeds + "Normal/Mark"));
    Tap("Canvas/Dialogs/PauseDialog/Panel/ContinueButton");
    Advance(0.5);

    app->TapNode(ActionButton("HitButton"));
    // Three frames are 0.05 s, which a card at Normal speed could not keep to.
    EXPECT_LE(UntilActions(), 3) << "the hit's card and score at Instant";
    EXPECT_EQ(DealSpeedSetting::Load(), DealSpeed::Instant);
}

}  // namespace
}  // namespace TableTest
