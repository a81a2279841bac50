/*
 * Plays the main menu as a player would, by tapping nodes and letting time pass, and checks what
 * reaches the balance, the saved record and the leaderboard. OpenMenu waits for the start-up
 * routine to load the ads and the leaderboards, so each test calls it first. One test follows a
 * rewarded video from the tap to the saved coins, the other follows completed levels to the
 * statistics screen's overlay.
 */
#include <cstdint>
#include <string>

#include "engine/scene/FrameLoop.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsManager.h"
#include "monetisation/GameCenter.h"
#include "platform/ads/SampleAdProvider.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "screenkit/CollectEffect.h"
#include "screenkit/Utilities.h"
#include "tests/platform/AdsSceneFixture.h"

namespace MonetisationTest {
namespace {

constexpr const char* _WATCH = "Canvas/MenuPanel/WatchAds";
constexpr const char* _CLOSE = "SampleRewarded/Page/CloseButton";

// The game as shipped: the main menu, its start-up routine loading the ads, the sample network.
class MenuEndToEndTest : public PlatformTest::AdsSceneFixture {
protected:
    void SetUp() override {
        AdsSceneFixture::SetUp();
        UseGameSettings();
    }
    void OpenMenu() {
        app->LoadScene("MenuScene");
        Advance(3.0);
        // The dialog may or may not come up; it is confirmed first so that later taps reach the
        // menu beneath it.
        if (Shows("Canvas/DailyRewardDialog")) {
            app->TapNode("Canvas/DailyRewardDialog/Panel/OkButton");
            Advance(0.5);
        }
    }
    std::string Text(std::string_view path) const {
        return Find(path)->GetComponent<Engine::Label>()->GetText();
    }
    std::int64_t Coin() const { return GameDataManager::Instance().Coin(); }
};

TEST_F(MenuEndToEndTest, AVideoWatchedFromTheMenuPaysOnlyWhenWatchedToItsEndAndTheBalanceIsSaved) {
    OpenMenu();
    ASSERT_TRUE(AdsManager::GetInstance().AllowWatchRewardAds());
    Platform::Ads::SampleAdProvider::Instance().SetVideoSeconds(10.0f);
    // Read after the menu has opened, so that anything paid on the way there does not count
    // towards the difference.
    const std::int64_t before = Coin();
    const std::int64_t reward = AdsManager::GetInstance().GetRewardInMenu();
    ASSERT_GT(reward, 0);

    app->TapNode(_WATCH);
    // 6 of the 10 seconds: the page is up, but the reward is not yet due.
    Advance(6.0);
    ASSERT_TRUE(Shows("SampleRewarded/Page"));
    app->TapNode(_CLOSE);
    Frames(2);
    EXPECT_EQ(Coin(), before) << "closed early: nothing";
    EXPECT_EQ(Text("Canvas/MenuPanel/WatchAds/Text"), "No ads available");
    Advance(1.1);
    EXPECT_EQ(Text("Canvas/MenuPanel/WatchAds/Text"), "Watch & Earn") << "the next video has loaded";

    app->TapNode(_WATCH);
    // Just past the 10 seconds with the page still open, so that the payment is seen apart from
    // the closing.
    Advance(10.2);
    EXPECT_EQ(Coin(), before + reward) << "paid as the video ends, before it is closed";
    app->TapNode(_CLOSE);
    Frames(2);
    EXPECT_TRUE(Shows("Canvas/CollectEffect")) << "the chips fly in once the video is gone";
    // Once the effect has run its full time the balance must be unchanged, so the chips do not add
    // the reward a second time, and the label must have caught up.
    Advance(CollectEffect::_TIME_TOTAL);
    EXPECT_EQ(Coin(), before + reward);
    EXPECT_EQ(Text("Canvas/TopBar/PanelCoin/Balance"), Utilities::ConvertCoin(before + reward));

    Restart();
    GameDataManager::Instance().Load();
    EXPECT_EQ(Coin(), before + reward) << "read back from the saved player record";
}

TEST_F(MenuEndToEndTest, ALevelCompletedAfterTheMenuHasSignedInShowsOnTheStatisticsLeaderboard) {
    OpenMenu();
    ASSERT_TRUE(GameCenter::GetInstance().IsInitialized())
        << "the menu loads the leaderboards after about 2 s";
    LevelManager& levels = LevelManager::Default();
    // Levels are entered by an index from 0, while the board holds the number completed: indexes 0
    // and 1 give 2.
    levels.EnterLevel(0);
    levels.CompleteLevel();
    levels.EnterLevel(1);
    levels.CompleteLevel();
    GameCenter::GetInstance().ReportTopCoin(Coin());

    app->TapNode("Canvas/TopBar/StatisticButton");
    Advance(1.5);
    app->TapNode("Canvas/TopBar/LeaderboardButton");
    Advance(0.5);
    ASSERT_NE(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Value"), "2");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Date"), "Best on 2026-12-23");
    EXPECT_NE(Text("Canvas/Panel/Rows/TopCoin/Value"), "-");
    Snapshot("statistics-leaderboard");
    Engine::FrameLoop::SendBackKey();
    Frames();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
    // The press closed the overlay and nothing beneath it: the statistics stay.
    Advance(0.6);
    EXPECT_EQ(SceneName(), "StatisticScene");
}

}  // namespace
}  // namespace MonetisationTest
