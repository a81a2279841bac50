/*
 * Presses the back key in the table's different states and checks what closes, which scene follows
 * and what the balance or the level keeps. A test first brings the table into a state, by stacked
 * rounds, saved balances, messages or direct calls to the managers, and then goes through Back,
 * which also waits out the fades. The last two tests use the same helpers for the win and lose
 * counter and for the moment the rating prompt appears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/SampleAdProvider.h"
#include "profile/LevelManager.h"
#include "services/TarnMessenger.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

constexpr const char* Pause = "Canvas/Dialogs/PauseDialog";
constexpr const char* Rating = "Canvas/Dialogs/RatingDialog";
constexpr const char* Interstitial = "SampleInterstitial/Page";

class BackKeyTableSceneTest : public TableSceneFixture {
protected:
    void Back() {
        app->PressBack();
        // A dialog's fade and the screen's fade out both end within this.
        Advance(0.8);
    }
    // Ending a run resets the singletons, so this is called again after each Restart, and before
    // Open so that the table opens in level mode.
    void EnterLevel() {
        GameDataManager::Instance().Load();
        LevelManager::Default().EnterLevel(0);
    }
    // Plays one round on a stacked shoe and stands on the first two cards.
    void PlayRound(bool win) {
        // Dealer up, player, dealer down, player: 19 against 17 or 17 against 19.
        Deal(win ? std::vector<Rank>{Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_9}
                 : std::vector<Rank>{Rank::N_10, Rank::N_10, Rank::N_9, Rank::N_7});
        // Four cards settle the round: the dealer holds 17 or 19 and draws nothing after the
        // stand.
        Settle();
        Tap("Canvas/Bottom/ActionGroup/StandButton");
        // Gives whatever the round's end brings up, such as the rating prompt, time to appear
        // before the caller looks.
        Advance(0.5);
    }
};

// Each row: what is open when back is pressed, and where back leads.
TEST_F(BackKeyTableSceneTest, BackClosesTheDialogOnTopWithItsOwnAnswerElsePauses) {
    struct Case {
        const char* name;
        std::function<void()> open;  // none: nothing open
        const char* dialog;          // open before back, closed after it
        const char* scene;           // the scene back leads to
        std::function<void()> check;
    };
    const Case cases[] = {
        {"nothing open", {}, nullptr, "MainGameScene", [this] { EXPECT_TRUE(Shows(Pause)); }},
        {"pause", [this] { app->TapNode("Canvas/TopBar/PauseButton"); }, Pause, "MainGameScene", {}},
        {"side-bet help", [this] { app->TapNode("Canvas/ChipLayer/BetCircles/SpecialCircleBet/HelpButton"); },
         "Canvas/Dialogs/SpecialPairDialog", "MainGameScene", [this] { EXPECT_FALSE(Shows(Pause)); }},
        {"rating prompt", [] { TarnFramework::Messenger::TarnMessenger::BroadCast("ShowRating"); }, Rating,
         "MainGameScene",
         [] { EXPECT_TRUE(Engine::KeyValueStore::Current().HasKey("RatingDate")) << "back is a No"; }},
        {"level won",
         [] {
             // Three wins reported straight to the manager bring up the level's end without a
             // round being played.
             for (int i = 0; i < 3; ++i) LevelManager::Default().Win();
         },
         "Canvas/Dialogs/WinLevelDialog", "MenuScene",
         [] { EXPECT_FALSE(LevelManager::Default().IsLevelMode()); }},
        {"level lost",
         [] {
             for (int i = 0; i < 3; ++i) LevelManager::Default().Lose();
         },
         "Canvas/Dialogs/LoseLevelDialog", "MenuScene",
         [] { EXPECT_FALSE(LevelManager::Default().IsLevelMode()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each row, so no open dialog or finished level carries over. The save files
        // do stay the same from row to row.
        Restart();
        EnterLevel();
        Open();
        // An empty std::function tests false, which is how the first row opens nothing.
        if (c.open) {
            c.open();
            Advance(0.3);
            // Without this check a dialog that never opened would pass as closed by back.
            ASSERT_TRUE(Shows(c.dialog));
        }
        Back();
        // The first row's dialog is null, and Shows takes a string_view, which must not be made
        // from a null pointer.
        if (c.dialog) {
            EXPECT_FALSE(Shows(c.dialog));
        }
        EXPECT_EQ(SceneName(), c.scene);
        if (c.check) c.check();
    }
}

TEST_F(BackKeyTableSceneTest, BackOnTheInsuranceOfferDeclinesItAndTheHandGoesOn) {
    Open();
    TapChip(100);
    // The dealer's ace brings the insurance offer. The 7 beneath it makes 18 and no blackjack, so
    // the player's 19 still has to be played once the offer is declined.
    Deal({Rank::A, Rank::N_10, Rank::N_7, Rank::N_9});
    Settle();
    ASSERT_TRUE(Shows(Path::Insurance));
    Back();
    Settle();
    EXPECT_FALSE(Shows(Path::Insurance));
    EXPECT_FALSE(Shows(Pause));
    // The 100 bet is already off the balance; an insurance stake would have taken it below 900.
    EXPECT_EQ(Coin(), 900) << "no insurance staked";
    EXPECT_FALSE(EnabledActions().empty());
}

TEST_F(BackKeyTableSceneTest, BackOnTheOutOfChipsOfferTakesTheWayOutItOffers) {
    struct Case {
        std::int64_t continueCoin;
        const char* scene;
        std::int64_t coin;
    };
    for (const Case& c : {Case{1000, "MainGameScene", 1000}, Case{0, "MenuScene", 0}}) {
        SCOPED_TRACE(c.continueCoin);
        WriteTable(c.continueCoin);
        // Needed in both passes: the first ends with 1000 coins, and the offer is expected on a
        // table opened with none. Back then leads to 1000 coins at the same table, or to the menu
        // when the table gives 0 to continue.
        SaveBalance(0);
        Open();
        ASSERT_TRUE(Shows(Path::Offer));
        Back();
        EXPECT_FALSE(Shows(Path::Offer));
        EXPECT_EQ(SceneName(), c.scene);
        EXPECT_EQ(Coin(), c.coin);
    }
}

TEST_F(BackKeyTableSceneTest, AnInterstitialClosesOnBackOnlyOnceItsCountdownIsOverAndTheTableStaysAsItWas) {
    // Written before the table opens and the ads load, so that both find these values.
    WriteSetting("AdsSetting", R"({"AndroidAppID": "app", "AndroidBannerID": "banner",
        "AndroidIntertitialID": "interstitial", "AndroidRewardVideoID": "video", "RewardCoinMenu": 750,
        "MinShowFullScreen": 0, "MaxShowFullScreen": 0})");
    Open();
    Platform::Ads::SampleAdProvider& provider = Platform::Ads::SampleAdProvider::Instance();
    provider.SetLoadSeconds(0.5f);
    provider.SetCloseLockSeconds(3.0f);
    AdsManager::GetInstance().Load();
    // Just past the 0.5 s load time set above, so an ad is ready to be requested.
    Advance(0.6);
    // Up to four requests, stopping at the first that brings the page up.
    for (int round = 0; round < 4 && !Shows(Interstitial); ++round) {
        AdsManager::GetInstance().RequestInterstitial();
        Frames();
    }
    ASSERT_TRUE(Shows(Interstitial));

    // This press comes right after the page appears, well inside the 3 s lock. Back itself runs
    // 0.8 s and the Advance below 3 s more, so the second press comes about 3.8 s in, when the
    // lock is over.
    Back();
    EXPECT_TRUE(Shows(Interstitial)) << "still counting down";
    EXPECT_FALSE(Shows(Pause));
    Advance(3);
    Back();
    EXPECT_FALSE(Shows(Interstitial));
    EXPECT_FALSE(Shows(Pause)) << "the press closed the ad, nothing beneath it";
    // With the ad gone, the same key reaches the table again and pauses it.
    Back();
    EXPECT_TRUE(Shows(Pause));
}

TEST_F(BackKeyTableSceneTest, TheWinLoseCounterShowsOnlyInLevelModeAndALeftLevelLeavesNoScore) {
    Open();
    EXPECT_FALSE(Shows("Canvas/PanelScore")) << "quick play";

    EnterLevel();
    // Ends the quick-play table, so the level is entered on a new run before its own table opens.
    Restart();
    EnterLevel();
    Open();
    EXPECT_TRUE(Shows("Canvas/PanelScore"));
    TapChip(100);
    PlayRound(true);
    PlayRound(false);
    EXPECT_EQ(Text(Path::Score), "1           1");
    Snapshot("level-counter");

    app->TapNode("Canvas/TopBar/LeaveButton");
    Advance(0.8);
    ASSERT_EQ(SceneName(), "MenuScene");
    // Opened in the same run, with no Restart, so anything the level left behind would show here.
    Open();
    EXPECT_FALSE(Shows("Canvas/PanelScore")) << "quick play after the level";
    TapChip(100);
    PlayRound(true);
    EXPECT_FALSE(Shows("Canvas/PanelScore"));
    // Zero takes in both the 1 and 1 of the level that was left and the quick-play win just
    // played, which must not be counted.
    EXPECT_EQ(LevelManager::Default().CountWin() + LevelManager::Default().CountLose(), 0);
    Snapshot("quick-play-without-counter");
}

TEST_F(BackKeyTableSceneTest, TheRatingPromptComesAtTheEndOfAWonRoundNeverRightAfterALoss) {
    Open();
    TapChip(100);
    // Five wins are still too early for the prompt. Rounds 6 and 7 are lost and hold it back, so
    // it appears at the end of round 8, the next win.
    for (int round = 1; round <= 5; ++round) PlayRound(true);
    EXPECT_FALSE(Shows(Rating));
    PlayRound(false);
    EXPECT_FALSE(Shows(Rating)) << "the 6th round was lost";
    PlayRound(false);
    EXPECT_FALSE(Shows(Rating));
    PlayRound(true);
    EXPECT_TRUE(Shows(Rating)) << "the first win after the prompt fell due";
    EXPECT_EQ(Text("Canvas/Dialogs/RatingDialog/Panel/Content"), "Do you love this game? Rate now!");
    Snapshot("rating-prompt");
}

}  // namespace
}  // namespace TableTest
