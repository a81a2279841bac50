/*
 * Runs the whole table screen with taps, chips and simulated seconds, and checks what is shown
 * against what is held in memory and on disk. A test prepares the saved state or the level, opens
 * the table, acts, and then lets enough time pass for the animations. Bets leave the balance when
 * they are placed, so leaving, closing and killing the application are judged by where the staked
 * chips end up. GameDataManager and LevelManager are shared across scenes, which lets a test load
 * data and enter a level before the table opens.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/SampleAdProvider.h"
#include "profile/LevelManager.h"
#include "rules/controller/RoundNote.h"
#include "screenkit/CollectEffect.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"
#include "table/GameUIController.h"
#include "tests/table/TableSceneFixture.h"

namespace HudTest {
namespace {

using TableTest::Rank;

constexpr const char* Offer = "Canvas/Dialogs/InGameWatchAdsDialog";
constexpr const char* Balance = "Canvas/TopBar/PanelCoin/Balance";
constexpr const char* LeaveButton = "Canvas/TopBar/LeaveButton";
constexpr const char* LeaveQuestion = "Canvas/Dialogs/LeaveDialog";
constexpr const char* LeaveYes = "Canvas/Dialogs/LeaveDialog/Panel/YesButton";
constexpr const char* Banner = "Canvas/PanelLevel";

// Searches depth first, the node itself before its children and the children in order, so with
// equal names the first one met wins. The result points into the tree, which keeps ownership, and
// is null when nothing matches. It lets a test reach a button whose full path it does not spell
// out.
const Engine::Node* FindNamed(const Engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (const Engine::Node* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// The table fixture's quick-play table: chips 10, 50, 100 and 500, a video reward of 500 and
// 1000 free chips, a new player with 1000 chips, no daily reward in the way.
class TableHudSceneTest : public TableTest::TableSceneFixture {
public:  // the case tables' steps call these
    void BetMain(std::int64_t coin) { TapChip(coin); }
    void BetSide(std::int64_t coin) { Drag(TrayChip(coin), TableTest::Path::SideArea); }
    // Taps leave and lets the screen fade out; the menu is loaded then.
    void Leave() {
        // No question is answered here, so this is for a table without a dealt hand; with one, the
        // tap would only bring up LeaveDialog.
        app->TapNode(LeaveButton);
        Advance(0.6);
        EXPECT_EQ(SceneName(), "MenuScene");
    }
};

// Each case bets 100 on the main circle (and its side bet) from 1000 chips; a hand once dealt
// is played: however the table ends, every open hand is stood and the round settles by the
// rules, dealer 17 against the player's cards.
TEST_F(TableHudSceneTest, LeavingStandsADealtHandAndGivesBackOnlyChipsNotYetDealt) {
    RoundNote::Install();
    struct Case {
        const char* name;
        std::int64_t sideBet;
        // Cards leave the shoe in the order dealer, player, dealer, player. K, 10, 7, 9 gives the
        // dealer 17 and the player 19; further cards go to the hands as they are split, doubled or
        // hit.
        std::vector<Rank> shoe;
        std::function<void(TableHudSceneTest&)> play;  // after the deal, none: no deal
        std::int64_t stood;                            // balance on disk once the table has ended
        std::int64_t owned;  // on disk at a kill after coming back: balance and every chip still staked
    };
    const auto stand = [](TableHudSceneTest& t) { t.Table().Stand(); };
    const Case cases[] = {
        {"chips on both areas before the deal", 50, {}, nullptr, 1000, 1000},
        // 19 against 17: the stood hand wins 100; the side bet was lost at the deal.
        {"cards out: the side bet is already lost",
         50,
         {Rank::K, Rank::N_10, Rank::N_7, Rank::N_9},
         [](TableHudSceneTest&) {},
         1050,
         950},
        // An eight of diamonds and one of spades pay 5 to 1 at the deal: 300 credited already;
        // 16 stood against 17 loses the main bet.
        {"cards out: the side bet is already paid",
         50,
         {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8},
         [](TableHudSceneTest& t) { EXPECT_EQ(t.Coin(), 1150); },
         1150,
         1250},
        // 18 wins, 17 pushes.
        {"split, the second hand to play: both stakes",
         0,
         {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_10, Rank::N_9},
         [](TableHudSceneTest& t) {
             // Each 8 draws a card at the split: 8 + 10 = 18, then 8 + 9 = 17. Two stakes leave
             // 800; the win returns 200 and the push 100, which makes 1100.
             t.Table().Split();
             t.Settle();
             t.Table().Stand();
             t.Settle();
             EXPECT_EQ(t.Table().Controller().CurrentPlayerSlot(), Slot::Slot_2);
         },
         1100,
         1000},
        // The doubled 16 loses twice its pot, 17 pushes.
        {"split, the first hand doubled: three stakes",
         0,
         {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_9, Rank::N_5},
         [](TableHudSceneTest& t) {
             // The split makes 11 and 17, and the double adds a 5 to the 11. Three stakes leave
             // 700. Only the push gives 100 back, so the round ends at 800; with all chips still
             // staked the player owns 700 + 300 = 1000.
             t.Table().Split();
             t.Settle();
             t.Table().Double();
             t.Settle();
             EXPECT_EQ(t.Table().Controller().CurrentPlayerSlot(), Slot::Slot_2);
             EXPECT_EQ(t.Coin(), 700);
         },
         800,
         1000},
        {"split, the first hand busted: only the second is still staked",
         0,
         {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_6, Rank::N_9, Rank::K},
         [](TableHudSceneTest& t) {
             // 8 + 6 + K is 24, a bust, so that stake is gone at once. 800 are left and the 17
             // pushes: 800 + 100 = 900, whether the second hand is settled or its stake merely
             // counted.
             t.Table().Split();
             t.Settle();
             t.Table().Hit();
             t.Settle();
             EXPECT_EQ(t.Table().Controller().CurrentPlayerSlot(), Slot::Slot_2);
         },
         900,
         900},
        // 19 against the dealer's soft 18 wins; the dealer has no blackjack, the insurance is lost.
        {"insurance accepted: the bet and the insurance",
         0,
         {Rank::A, Rank::N_10, Rank::N_7, Rank::N_9},
         [](TableHudSceneTest& t) {
             // Insurance costs half the bet: 1000 - 100 - 50 = 850. The 19 then returns 200,
             // giving 1050, while 850 + 100 + 50 = 1000 is what the player owns before the round
             // settles.
             t.Tap(TableTest::Path::InsuranceYes);
             EXPECT_EQ(t.Coin(), 850);
         },
         1050,
         1000},
        {"insurance not answered yet: stood as declined",
         0,
         {Rank::A, Rank::N_10, Rank::N_7, Rank::N_9},
         [](TableHudSceneTest& t) { EXPECT_TRUE(t.Shows(TableTest::Path::Insurance)); },
         1100,
         1000},
        // Leaving while the result still plays must not settle the round a second time.
        {"left while the won round's end still plays",
         50,
         {Rank::K, Rank::N_10, Rank::N_7, Rank::N_9},
         [stand](TableHudSceneTest& t) {
             // Ten frames are too few for the result to play out, yet the round is already closed
             // and paid: 850 + 200 = 1050, however the table ends.
             stand(t);
             t.Frames(10);
         },
         1050,
         1050},
        {"left after the bet was repeated",
         50,
         {Rank::K, Rank::N_10, Rank::N_7, Rank::N_9},
         [stand](TableHudSceneTest& t) {
             stand(t);
             t.Settle();
             // The repeated 100 has left the balance again, so 950 + 100 must come back to 1050.
             // The side bet is not repeated.
             EXPECT_EQ(t.Table().GetAllCoinBet(), 100) << "the main bet lies on its area again";
         },
         1050,
         1050},
    };
    // The player leaves (answering yes when asked), the application closes, or the system ends
    // it in the background (the next start settles the noted round). Coming back from the
    // background first changes nothing; a crash after coming back finds the stake in the saved
    // balance: the round never settles, and never pays.
    enum class Ending { Leave, Close, KilledInBackground, BackThenClose, BackThenKilled };
    for (const Ending ending : {Ending::Leave, Ending::Close, Ending::KilledInBackground,
                                Ending::BackThenClose, Ending::BackThenKilled})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(static_cast<int>(ending));
            StartAfresh();
            OpenTable();
            Advance(0.6);
            BetMain(100);
            if (c.sideBet) BetSide(c.sideBet);
            // The stakes are taken when the chips are placed, not at the deal: 1000 - 100 - 50 =
            // 850 with a side bet.
            ASSERT_EQ(GameDataManager::Instance().Coin(), 900 - c.sideBet);
            if (c.play) {
                // The shoe has to be stacked before StartGame, which deals from it; Settle then
                // lets the deal finish before the case goes on.
                Stack(c.shoe);
                Table().StartGame();
                Settle();
                c.play(*this);
            }
            // Taken before the ending, because a round already settled in play is in these sums
            // and must not be counted a second time. Wins, losses and pushes are added up so that
            // the check does not depend on the outcome.
            const int played =
                SavedStatistic().TotalWin + SavedStatistic().TotalLose + SavedStatistic().TotalPush;
            // Also read ahead of the ending, which can close the round and take the table away.
            const bool open = Table().Controller().IsRoundOpen();
            if (ending != Ending::Leave && ending != Ending::Close)
                Engine::FrameLoop::SendApplicationFocus(false);
            const bool back = ending == Ending::BackThenClose || ending == Ending::BackThenKilled;
            if (back) Engine::FrameLoop::SendApplicationFocus(true);
            if (ending == Ending::Leave) {
                // An open dialog covers the top bar; the back key reaches the leave all the same.
                if (Shows(TableTest::Path::Insurance))
                    Engine::SceneManager::FindObjectOfType<GameUIController>()->OnLeaveButtonClick();
                else
                    app->TapNode(LeaveButton);
                Frames();
                EXPECT_EQ(Shows(LeaveQuestion), open) << "asked only with a hand dealt";
                if (open) {
                    Advance(0.5);
                    app->TapNode(LeaveYes);
                }
                // Leaves time for the stood hand, the dealer's play and the result; the menu loads
                // only when the round is over.
                Advance(8);
                EXPECT_EQ(SceneName(), "MenuScene");
            } else if (ending == Ending::KilledInBackground || ending == Ending::BackThenKilled) {
                KillAndRestart();
            } else {
                EndRun();
            }
            // Only a kill after coming back leaves the round unplayed. With the insurance accepted
            // that is 1000, the chips returned, against 1050 when the 19 is stood.
            const std::int64_t saved = ending == Ending::BackThenKilled ? c.owned : c.stood;
            if (ending != Ending::Leave) {
                // The next start, and the one after it: the round settles once.
                for (int start = 0; start < 2; ++start) {
                    // A round settled again on the second start would move the balance, so it has
                    // to be the same both times. Load brings the saved player into the data
                    // instance before it is read.
                    Restart();
                    GameDataManager::Instance().Load();
                    EXPECT_EQ(Coin(), saved) << "start " << start;
                }
                EndRun();
            }
            EXPECT_EQ(SavedPlayer().Coin, saved);
            // A round the table settled at the end counts in the statistics, once.
            const bool settledAtEnd = open && ending != Ending::BackThenKilled;
            // A split round adds one as well, although two hands are settled in it.
            const int playedNow =
                SavedStatistic().TotalWin + SavedStatistic().TotalLose + SavedStatistic().TotalPush;
            EXPECT_EQ(playedNow, played + (settledAtEnd ? 1 : 0));
        }
}

// In level mode a stood round counts for the level like any other, before the level is left.
TEST_F(TableHudSceneTest, LeavingALevelMidHandCountsTheStoodRound) {
    struct Case {
        const char* name;
        std::vector<Rank> shoe;
        int wins, losses;  // levels won and lost by the stood round
    };
    const Case cases[] = {
        {"19 stood against 17", {Rank::K, Rank::N_10, Rank::N_7, Rank::N_9}, 1, 0},
        {"16 stood against 17", {Rank::K, Rank::N_10, Rank::N_7, Rank::N_6}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        GameDataManager::Instance().Load();
        LevelManager& level = LevelManager::Default();
        level.EnterLevel(0);
        // One hand short of the level's end, so the stood round decides it: leaving clears the
        // level's score, and its win or loss is what shows that the round was counted.
        for (std::int32_t hand = 1; hand < level.NumberNeedWin(); ++hand) c.wins ? level.Win() : level.Lose();
        int won = 0, lost = 0;
        // The callbacks write to locals of this loop pass, so they are removed below before those
        // go out of scope; a later case would otherwise write to dead variables.
        const auto onWin = level.AddWinCallback([&won] { ++won; });
        const auto onLose = level.AddLoseCallback([&lost] { ++lost; });
        OpenTable();
        Advance(0.6);
        BetMain(100);
        Stack(c.shoe);
        Table().StartGame();
        Settle();
        app->TapNode(LeaveButton);
        Advance(0.5);
        app->TapNode(LeaveYes);
        Frames();
        EXPECT_TRUE(level.IsLevelMode()) << "left only once the round has played out";
        Advance(8);
        level.RemoveCallback(onWin);
        level.RemoveCallback(onLose);
        EXPECT_EQ(SceneName(), "MenuScene");
        EXPECT_EQ(won, c.wins);
        EXPECT_EQ(lost, c.losses);
        EXPECT_FALSE(level.IsLevelMode());
        EXPECT_EQ(level.CountWin() + level.CountLose(), 0) << "a level left keeps no score";
    }
}

// The question itself: no keeps the hand as it was and the table where it is.
TEST_F(TableHudSceneTest, AnsweringNoToTheLeaveQuestionStaysAtTheTable) {
    OpenTable();
    Advance(0.6);
    BetMain(100);
    Stack({Rank::K, Rank::N_10, Rank::N_7, Rank::N_9});
    Table().StartGame();
    Settle();
    app->TapNode(LeaveButton);
    Advance(0.5);
    ASSERT_TRUE(Shows(LeaveQuestion));
    EXPECT_EQ(Text(std::string(LeaveQuestion) + "/Panel/Content"),
              "Leave the table? Your hand will be stood.");
    app->TapNode(std::string(LeaveQuestion) + "/Panel/NoButton");
    Advance(1);
    EXPECT_FALSE(Shows(LeaveQuestion));
    EXPECT_EQ(SceneName(), "MainGameScene");
    EXPECT_TRUE(Table().Controller().IsRoundOpen());
    EXPECT_EQ(Coin(), 900);
}

TEST_F(TableHudSceneTest, OutOfChipsContinueWithChipsAtThisTable) {
    // 5 chips are less than the smallest chip of 10, so no bet is possible and the offer opens by
    // itself.
    SaveBalance(5);
    OpenTable();
    Advance(0.6);
    ASSERT_TRUE(Shows(Offer));
    EXPECT_TRUE(Shows("Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip"));
    EXPECT_FALSE(Shows("Canvas/Dialogs/InGameWatchAdsDialog/Panel/OtherTable"));

    // Watching a video asks more of the player than a tap, so it pays more.
    EXPECT_EQ(Text("Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip/Text"), "Continue with 500 chips");
    EXPECT_EQ(Text("Canvas/Dialogs/InGameWatchAdsDialog/Panel/WatchAds/Text"),
              "Watch ad and get 1.000 chips");

    app->TapNode("Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip/ContinueButton");
    Frames();
    EXPECT_EQ(GameDataManager::Instance().Coin(), 505);
    EXPECT_EQ(Text(Balance), "505");
    EXPECT_FALSE(Shows("Canvas/Effects/WinEffect")) << "a top-up is no win";
    EXPECT_FALSE(Shows("Canvas/CollectEffect"));
    Advance(0.5);
    EXPECT_FALSE(Shows(Offer));
    EXPECT_EQ(SceneName(), "MainGameScene");

    // No hand has been dealt, so leaving asks nothing. Up to here the 500 was checked only in
    // memory; ending the table scene is what puts it on disk.
    Leave();
    EXPECT_EQ(SavedPlayer().Coin, 505) << "saved when the table scene ends";
}

TEST_F(TableHudSceneTest, OutOfChipsGoToAnotherTableLeavesLevelModeForTheMenu) {
    WriteTable(0);
    SaveBalance(5);
    GameDataManager::Instance().Load();
    // Entered after SaveBalance, which restarts the run, and before the table opens, so that the
    // offer is made in level mode. There OtherTable takes the place of ContinueChip.
    LevelManager::Default().EnterLevel(0);
    OpenTable();
    Advance(0.6);
    ASSERT_TRUE(Shows(Offer));
    EXPECT_FALSE(Shows("Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip"));

    app->TapNode("Canvas/Dialogs/InGameWatchAdsDialog/Panel/OtherTable/OtherTableButton");
    Advance(0.6);
    EXPECT_EQ(SceneName(), "MenuScene");
    EXPECT_FALSE(LevelManager::Default().IsLevelMode());
    EXPECT_EQ(SavedPlayer().Coin, 5);
}

TEST_F(TableHudSceneTest, OutOfChipsARewardedVideoWatchedToItsEndPaysTheTablesRewardCoin) {
    SaveBalance(5);
    auto& provider = Platform::Ads::SampleAdProvider::Instance();
    // One second to load and ten to play set the times below: 1.2 s makes the video ready, 5 s is
    // half of it, and 5.3 s more passes its end.
    provider.SetLoadSeconds(1.0f);
    provider.SetVideoSeconds(10.0f);
    OpenTable();
    Advance(0.6);
    ASSERT_TRUE(Shows(Offer));
    const char* watch = "Canvas/Dialogs/InGameWatchAdsDialog/Panel/WatchAds/WatchAdsButton";
    EXPECT_FALSE(Find(watch)->GetComponent<Engine::Button>()->IsInteractable()) << "no video yet";

    AdsManager::GetInstance().Load();
    Advance(1.2);
    ASSERT_TRUE(Find(watch)->GetComponent<Engine::Button>()->IsInteractable());
    app->TapNode(watch);
    Frames(2);
    EXPECT_TRUE(Shows(Offer)) << "open while the video plays";
    Advance(5);
    Snapshot("rewarded-video-at-the-table");
    EXPECT_EQ(SavedPlayer().Coin, 5) << "half a video pays nothing";
    Advance(5.3);
    EXPECT_EQ(SavedPlayer().Coin, 1005) << "paid and saved at once";
    // The reward is already saved, but the video's page is still open; the effect starts only when
    // it is closed.
    app->TapNode("SampleRewarded/Page/CloseButton");
    Frames(2);
    EXPECT_TRUE(Shows("Canvas/CollectEffect")) << "the chips fly into the balance once the video is gone";
    EXPECT_FALSE(Shows("Canvas/Effects/WinEffect"));
    EXPECT_EQ(Text(Balance), "5") << "until they arrive";
    Advance(0.3);
    Snapshot("rewarded-video-paid");
    EXPECT_FALSE(Shows(Offer));
    Advance(CollectEffect::_TIME_TOTAL);
    EXPECT_EQ(Text(Balance), "1.005");
}

TEST_F(TableHudSceneTest, TheBetCirclesPulseAndTheTrailsCircleOnceTheScreenHasFadedIn) {
    OpenTable();
    std::vector<Engine::Node*> glows, anchors;
    for (const char* area : {TableTest::Path::MainArea, TableTest::Path::SideArea}) {
        Engine::Node* circle = Find(area)->Parent();
        glows.push_back(circle->Find("Glow"));
        for (const auto& anchor : circle->Find("Trail")->Children()) anchors.push_back(anchor.get());
    }
    ASSERT_EQ(glows.size(), 2u);
    ASSERT_EQ(anchors.size(), 3u);
    for (Engine::Node* anchor : anchors)
        EXPECT_FALSE(anchor->ActiveSelf()) << "hidden while the screen fades in";
    Advance(0.45);
    EXPECT_FALSE(anchors.front()->ActiveSelf());
    Advance(0.1);
    for (Engine::Node* anchor : anchors) EXPECT_TRUE(anchor->ActiveSelf());

    // A pulse is 1.5 s down to 0.3 and 1.5 s back up, both circles in step, forever.
    const auto alphas = [&] { return std::vector<float>{Alpha(glows[0]), Alpha(glows[1])}; };
    // 0.45 + 0.1 + 0.95 makes 1.5 s since the opening, the low point of the first pulse: the
    // pulses run from the opening on and do not wait for the trails.
    Advance(1.5 - 0.55);
    for (float alpha : alphas()) EXPECT_NEAR(alpha, 0.3f, 0.02f);
    Advance(1.5);
    for (float alpha : alphas()) EXPECT_NEAR(alpha, 1.0f, 0.02f);
    Advance(1.5);
    for (float alpha : alphas()) EXPECT_NEAR(alpha, 0.3f, 0.02f) << "the second pulse";

    const float turned = anchors.front()->localRotation;
    Advance(1);
    EXPECT_NE(anchors.front()->localRotation, turned) << "the trails keep turning";
}

TEST_F(TableHudSceneTest, TheLevelBannerDropsInOnlyInLevelMode) {
    OpenTable();
    Advance(1);
    EXPECT_FALSE(Shows(Banner)) << "outside level mode";

    GameDataManager::Instance().Load();
    LevelManager::Default().EnterLevel(0);
    // The level was entered with the first table still open; loading the scene anew gives a table
    // that starts in level mode.
    Engine::SceneManager::LoadScene("MainGameScene");
    Frames(2);
    ASSERT_TRUE(Shows(Banner));
    // Where the layout puts it, under the top bar, below the screen's top margin.
    std::ifstream layout(std::filesystem::path(BJ_ASSETS_DIR) / "Scenes" / "MainGameScene.json");
    const auto scene = nlohmann::json::parse(layout);
    float authored = 0;
    for (const auto& node : scene["root"]["children"])
        if (node["name"] == "PanelLevel") authored = node["position"][1];
    const Engine::Rect safe = Engine::Canvas::SafeArea();
    // y grows upwards, so the margin above the safe area is the canvas height less the area's
    // lower edge and its height. With a canvas of 1920, an edge at 0 and an area 1820 high that is
    // 100, and the banner is expected 100 lower than the layout says.
    authored -= Engine::Canvas::Size().y - safe.y - safe.height;
    EXPECT_GT(Find(Banner)->localPosition.y, authored + 400) << "starts above the screen";
    Advance(0.6);
    EXPECT_FLOAT_EQ(Find(Banner)->localPosition.y, authored);
    EXPECT_FLOAT_EQ(Find(Banner)->localPosition.x, 0);
    // Levels count from 0 in the code and from 1 on the banner.
    EXPECT_EQ(Text("Canvas/PanelLevel/Text"), "Level - 1");
    Snapshot("level-banner");
}

TEST_F(TableHudSceneTest, LevelResultsOfferNextReplayAndLeave) {
    struct Case {
        const char* name;
        bool win;
        const char* button;
        const char* scene;
        const char* banner;  // none: level mode is off
    };
    // Next moves from level 0 to 1, shown as "Level - 2", while a replay stays on "Level - 1".
    // Leaving has no banner to expect, which also stands for level mode being off.
    const Case cases[] = {
        {"won, next", true, "Canvas/Dialogs/WinLevelDialog/Panel/NextButton", "MainGameScene", "Level - 2"},
        {"lost, replay", false, "Canvas/Dialogs/LoseLevelDialog/Panel/ReplayButton", "MainGameScene",
         "Level - 1"},
        {"won, leave", true, "Canvas/Dialogs/WinLevelDialog/Panel/LeaveButton", "MenuScene", nullptr},
        {"lost, leave", false, "Canvas/Dialogs/LoseLevelDialog/Panel/LeaveButton", "MenuScene", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        GameDataManager::Instance().Load();
        LevelManager& level = LevelManager::Default();
        level.EnterLevel(0);
        OpenTable();
        Advance(0.6);
        BetMain(100);
        // The hands are reported to the level directly and no card is dealt, so the 100 chips
        // still lie on the bet area when the result appears. Three hands decide the level.
        for (int hand = 0; hand < 3; ++hand) c.win ? level.Win() : level.Lose();
        Frames();
        const char* dialog = c.win ? "Canvas/Dialogs/WinLevelDialog" : "Canvas/Dialogs/LoseLevelDialog";
        ASSERT_TRUE(Shows(dialog));
        Advance(0.3);
        Snapshot(std::string("level-") + (c.win ? "won" : "lost"));
        app->TapNode(c.button);
        Advance(0.6);
        EXPECT_EQ(SceneName(), c.scene);
        // Next and replay load the table scene again, and the chips come back there just as on the
        // way to the menu: 900 + 100.
        EXPECT_EQ(SavedPlayer().Coin, 1000) << "the chips on the bet area came back";
        EXPECT_EQ(level.IsLevelMode(), c.banner != nullptr);
        if (c.banner) {
            Frames(2);
            EXPECT_EQ(Text("Canvas/PanelLevel/Text"), c.banner);
            EXPECT_EQ(level.CountWin() + level.CountLose(), 0) << "the level starts from zero counts";
        }
    }
}

TEST_F(TableHudSceneTest, PlayTimeIsCountedInGameSecondsAndSavedOnFocusLoss) {
    OpenTable();
    // The 0.05 s beyond ten carry the clock clear of the tenth second; whole seconds are counted,
    // so it reads 10.
    Advance(10.05);
    EXPECT_EQ(GameDataManager::Instance().Statistic().TotalTime, 10);
    Engine::FrameLoop::SetApplicationSuspended(true);
    Advance(5);
    Engine::FrameLoop::SetApplicationSuspended(false);
    EXPECT_EQ(GameDataManager::Instance().Statistic().TotalTime, 10) << "not while suspended";
    EXPECT_EQ(SavedStatistic().TotalTime, 0) << "not saved every second";
    // Changed in memory only, so that the focus loss has to save both the player and the
    // statistics: 1000 + 7 chips and 10 seconds.
    GameDataManager::Instance().AddCoin(7);
    Engine::FrameLoop::SendApplicationFocus(false);
    EXPECT_EQ(SavedStatistic().TotalTime, 10);
    EXPECT_EQ(SavedPlayer().Coin, 1007);
}

TEST_F(TableHudSceneTest, ButtonsAndPromptsOpenTheirDialogs) {
    OpenTable();
    Advance(0.6);
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* dialog;
    };
    const Case cases[] = {
        {"pause", [this] { app->TapNode("Canvas/TopBar/PauseButton"); }, "Canvas/Dialogs/PauseDialog"},
        {"side-bet help", [this] { app->TapNode(FindNamed(*Find("Canvas"), "HelpButton")->Path()); },
         "Canvas/Dialogs/SpecialPairDialog"},
        {"rating prompt", [] { TarnFramework::Messenger::TarnMessenger::BroadCast("ShowRating"); },
         "Canvas/Dialogs/RatingDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        Advance(0.3);
        EXPECT_TRUE(Shows(c.dialog));
        Snapshot(std::string("dialog-") + c.name);
        // Hidden directly rather than by its own button, so that it does not cover the buttons the
        // next case taps.
        Find(c.dialog)->SetActive(false);
    }
    EXPECT_EQ(Text("Canvas/Dialogs/RatingDialog/Panel/Content"), "Do you love this game? Rate now!");
}

TEST_F(TableHudSceneTest, ThePauseDialogsSwitchesMuteSoundAndMusicOnceTheirSlideEnds) {
    using TarnFramework::Sound::TarnSound2DPlayer;
    OpenTable();
    Advance(0.6);
    struct Case {
        const char* row;
        bool (*muted)();
    };
    const Case cases[] = {{"Sound", &TarnSound2DPlayer::IsMuteSound},
                          {"Music", &TarnSound2DPlayer::IsMuteBGM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string row = std::string("Canvas/Dialogs/PauseDialog/Panel/") + c.row + "/Switch";
        app->TapNode("Canvas/TopBar/PauseButton");
        Advance(0.3);
        EXPECT_EQ(Text(row + "/Caption"), "On");
        app->TapNode(row);
        // Two frames fall within the slide, where the switch must not have taken effect yet; the
        // 0.3 s that follow reach its end.
        Frames(2);
        EXPECT_FALSE(c.muted()) << "not before the knob has slid";
        Advance(0.3);
        EXPECT_TRUE(c.muted());
        EXPECT_EQ(Text(row + "/Caption"), "Off");
        app->TapNode("Canvas/Dialogs/PauseDialog/Panel/ContinueButton");
        Advance(0.3);
        EXPECT_FALSE(Shows("Canvas/Dialogs/PauseDialog"));
    }
    // Both switches are off at this point, so the captions in the new run show whether the
    // settings were kept.
    Restart();
    OpenTable();
    Advance(0.6);
    app->TapNode("Canvas/TopBar/PauseButton");
    Advance(0.3);
    EXPECT_EQ(Text("Canvas/Dialogs/PauseDialog/Panel/Sound/Switch/Caption"), "Off")
        << "kept across a restart";
    EXPECT_EQ(Text("Canvas/Dialogs/PauseDialog/Panel/Music/Switch/Caption"), "Off");
}

}  // namespace
}  // namespace HudTest
