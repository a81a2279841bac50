/*
 * Plays through the main menu as a player would: dragging the carousel, tapping its entries,
 * taking the daily reward, watching a video and crossing to the table list. MenuScene tests start
 * on the opened menu with the reward dialog out of the way, while MenuStartUp tests load the scene
 * themselves to watch its first moments. Much here depends on time, so the waits are chosen to
 * land before, during or after a flash, a fade or the flight of the chips. Coins are checked in
 * three places that change at different moments: the balance in memory, the saved player and the
 * label on screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menus/menu/ListView.h"
#include "menus/menu/MenuListView.h"
#include "monetisation/AdsManager.h"
#include "monetisation/GameCenter.h"
#include "profile/CheckDailyReward.h"
#include "profile/DailyRewardSetting.h"
#include "profile/GameDataManager.h"
#include "profile/TableSetting.h"
#include "screenkit/CollectEffect.h"
#include "screenkit/ResourceManager.h"
#include "screenkit/Sound.h"
#include "screenkit/Utilities.h"
#include "services/TarnMessenger.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using TarnFramework::Messenger::TarnMessenger;

constexpr const char* Carousel = "Canvas/MenuPanel/Carousel";
constexpr const char* QuickPlay = "Canvas/MenuPanel/Carousel/QuickPlay";
constexpr const char* Tables = "Canvas/MenuPanel/Carousel/Tables";
constexpr const char* Caption = "Canvas/MenuPanel/Caption";

class MenuScene : public MenuFixture {
protected:
    // Opening the menu here also takes the daily reward, so a test must read the balance itself
    // rather than assume the starting coins.
    void SetUp() override {
        MenuFixture::SetUp();
        OpenMenu();
    }

    // Node positions are in canvas units, unlike the pointer positions below, which are in screen
    // pixels.
    float X(std::string_view path) const { return Find(path)->Position().x; }
    float Centre() const { return Find(Carousel)->Position().x; }
    int Index() const { return Get<MenuListView>(Carousel)->IndexIcon(); }
    // Presses beside the centre and drags by `units` world units (positive: to the left) in
    // 10-pixel steps.
    void PressAndDragLeft(float units) {
        // The list measures a drag in its own world units: times _WORLD_UNIT gives canvas units,
        // times PixelsPerUnit gives pixels.
        const float pixels = units * ListView::_WORLD_UNIT * PixelsPerUnit();
        _at = CentreOf(Carousel);
        // Starting half the distance to one side keeps the path centred on the carousel, so a long
        // drag doesn't run off the screen at one end. With negative units the start lies to the
        // left and the finger moves right.
        _at.x += pixels / 2;
        app->Press(_at);
        const float direction = pixels < 0 ? -1.0f : 1.0f;
        for (float moved = 0; moved < std::abs(pixels);) {
            // The last step takes only what is left, so the finger covers the exact distance: 25
            // pixels go as 10, 10 and 5.
            const float step = std::min(10.0f, std::abs(pixels) - moved);
            moved += step;
            _at.x -= direction * step;
            app->Move(_at);
        }
    }
    // Lifts the finger where the last move left it. PressAndDragLeft keeps it down, so a test can
    // look at the list in mid-drag or go on with ContinueLeft.
    void Release() { app->Release(_at); }
    void ContinueLeft(float units) {
        _at.x -= units * ListView::_WORLD_UNIT * PixelsPerUnit();
        app->Move(_at);
    }

    // Where the finger is now, shared by the three gesture helpers; PressAndDragLeft sets it, so
    // it has to come first.
    Engine::Vector2 _at;
};

TEST_F(MenuScene, StartsCentredOnQuickPlayWithItsCaptionAndTheBalance) {
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Text(Caption), "Tap for quick play!");
    EXPECT_NEAR(X(QuickPlay), Centre(), 0.01f);
    EXPECT_EQ(Find("Canvas/MenuPanel/PageDots/Marker")->Position(),
              Find("Canvas/MenuPanel/PageDots/Dot0")->Position());
    EXPECT_EQ(Text("Canvas/TopBar/PanelCoin/Balance"),
              Utilities::ConvertCoin(GameDataManager::Instance().Coin()));
    EXPECT_FALSE(Shows("Canvas/TablePanel"));
    EXPECT_FALSE(Covered());
}

TEST_F(MenuScene, AShortDragFollowsTheFingerAndSpringsBack) {
    const float rest = X(QuickPlay);
    // 1.4 units stay just short of the distance that moves the carousel on; the 1.6 used in the
    // other tests lies just beyond it.
    PressAndDragLeft(1.4f);
    EXPECT_NEAR(X(QuickPlay), rest - 1.4f * ListView::_WORLD_UNIT, 1.0f);
    Release();
    Advance(0.6);
    EXPECT_NEAR(X(QuickPlay), rest, 0.01f);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Text(Caption), "Tap for quick play!");
    EXPECT_EQ(Plays(Constant::Sound::ButtonClick), 0) << "a drag that ends over an entry is no click";
}

TEST_F(MenuScene, ALongerDragMovesOneEntryAndTheRestOfTheGestureIsIgnored) {
    PressAndDragLeft(1.6f);
    // The index changes during the drag, before the finger lifts. The 2.0 units that follow bring
    // the gesture to 3.6, yet it still counts for one entry.
    EXPECT_EQ(Index(), 1);
    ContinueLeft(2.0f);
    EXPECT_EQ(Index(), 1);
    Release();
    Advance(0.6);
    EXPECT_NEAR(X(Tables), Centre(), 0.01f);
    EXPECT_EQ(Text(Caption), "Play in different themed tables");
    EXPECT_EQ(Find("Canvas/MenuPanel/PageDots/Marker")->Position(),
              Find("Canvas/MenuPanel/PageDots/Dot1")->Position());
}

TEST_F(MenuScene, DraggingPastEitherEndSpringsBackAndKeepsTheIndex) {
    // Right on the first entry.
    const float rest = X(QuickPlay);
    // Negative units drag to the right, where the first entry has no neighbour.
    PressAndDragLeft(-1.6f);
    Release();
    Advance(0.6);
    EXPECT_EQ(Index(), 0);
    EXPECT_NEAR(X(QuickPlay), rest, 0.01f);
    // Left on the last one.
    for (int expected : {1, 2, 2}) {
        PressAndDragLeft(1.6f);
        Release();
        Advance(0.6);
        EXPECT_EQ(Index(), expected);
    }
    EXPECT_NEAR(X("Canvas/MenuPanel/Carousel/Levels"), Centre(), 0.01f);
    EXPECT_EQ(Text(Caption), "Play with many levels!");
}

TEST_F(MenuScene, ASideEntryIgnoresATap) {
    // The table entry peeks in at the right edge.
    const Engine::Vector2 visible{static_cast<float>(screenWidth) - 40, CentreOf(Tables).y};
    app->Tap(visible);
    // Well beyond the flash of a centred entry, so an action that only came late would show up
    // too.
    Advance(1.0);
    EXPECT_EQ(Plays(Constant::Sound::ButtonClick), 0);
    EXPECT_FALSE(Shows("Canvas/TablePanel"));
    EXPECT_EQ(SceneName(), "MenuScene");
}

TEST_F(MenuScene, TheCentredEntryActsAfterItsFlashAndOnlyOnce) {
    app->TapNode(QuickPlay);
    // The second tap falls 0.1 seconds into the flash. At 0.2 nothing has happened yet, and by
    // 0.35 the first tap has acted. The count is taken again after the scene change, so a second
    // action that was merely delayed would be noticed.
    Advance(0.1);
    app->TapNode(QuickPlay);  // during the flash
    Advance(0.1);
    EXPECT_EQ(Plays(Constant::Sound::ButtonClick), 0) << "the entry waits for its flash";
    EXPECT_FALSE(Covered());
    Advance(0.15);
    EXPECT_EQ(Plays(Constant::Sound::ButtonClick), 1);
    EXPECT_TRUE(Covered());
    Advance(0.7);
    EXPECT_EQ(SceneName(), "MainGameScene");
    EXPECT_EQ(Plays(Constant::Sound::ButtonClick), 1);
    EXPECT_EQ(GameDataManager::Instance().CurrentTable(),
              GameDataManager::Instance().GetTableSetting().QuickPlayTable);
}

TEST_F(MenuScene, SettingsAndStatisticsButtonsOpenTheirScreens) {
    for (auto [button, scene] : {std::pair{"Canvas/TopBar/SettingButton", "SettingScene"},
                                 std::pair{"Canvas/TopBar/StatisticButton", "StatisticScene"}}) {
        OpenMenu();
        app->TapNode(button);
        Advance(0.6);
        EXPECT_EQ(SceneName(), scene);
        // The new screen must finish fading in before its back button is tapped.
        Advance(0.6);
        app->TapNode("Canvas/TopBar/BackButton");
        Advance(0.6);
        EXPECT_EQ(SceneName(), "MenuScene");
    }
}

// No SetUp of its own: OpenMenu would wait past the very start-up these tests look at.
class MenuStartUp : public MenuFixture {};

TEST_F(MenuStartUp, LoadsTheRunsServicesInOrder) {
    app->LoadScene("MenuScene");
    // A single frame separates what must be ready at once, the resources, the player data and the
    // daily reward, from the ads and the game centre, which start later and one after the other.
    Frames(1);
    EXPECT_TRUE(ResourceManager::IsLoaded());
    EXPECT_TRUE(GameDataManager::Instance().IsLoaded());
    EXPECT_TRUE(CheckDailyReward::GetInstance().IsLoaded());
    EXPECT_FALSE(AdsManager::GetInstance().IsInitialized());
    Advance(0.15);
    EXPECT_TRUE(AdsManager::GetInstance().IsInitialized());
    EXPECT_FALSE(GameCenter::GetInstance().IsInitialized());
    Advance(2.0);
    EXPECT_TRUE(GameCenter::GetInstance().IsInitialized());
}

TEST_F(MenuStartUp, AFirstStartCreditsTheDailyRewardOnOkAndTheChipsFlyIntoTheBalance) {
    const std::int64_t day0 = DailyRewardSetting::LoadAsset()->RewardAt(0);
    app->LoadScene("MenuScene");
    Advance(0.15);
    ASSERT_TRUE(Shows("Canvas/DailyRewardDialog"));
    // Read only after the scene has loaded the player, and before OK adds to it.
    const std::int64_t start = GameDataManager::Instance().Coin();
    Advance(0.5);
    EXPECT_EQ(Text("Canvas/TopBar/PanelCoin/Balance"), Utilities::ConvertCoin(start));
    EXPECT_EQ(SavedPlayer().Coin, start) << "nothing before OK";
    app->TapNode("Canvas/DailyRewardDialog/Panel/OkButton");
    Frames();
    // The reward is saved before the chips land, so leaving the game during their flight doesn't
    // lose it. Only the label lags behind, until the effect ends.
    EXPECT_EQ(SavedPlayer().Coin, start + day0) << "credited and saved on OK";
    EXPECT_TRUE(Shows("Canvas/CollectEffect"));
    EXPECT_EQ(Text("Canvas/TopBar/PanelCoin/Balance"), Utilities::ConvertCoin(start))
        << "the chips are on their way";
    Advance(CollectEffect::_TIME_TOTAL);
    EXPECT_FALSE(Shows("Canvas/DailyRewardDialog"));
    EXPECT_FALSE(Shows("Canvas/CollectEffect"));
    EXPECT_EQ(Text("Canvas/TopBar/PanelCoin/Balance"), Utilities::ConvertCoin(start + day0));
    EXPECT_EQ(GameDataManager::Instance().Coin(), start + day0);
}

TEST_F(MenuStartUp, RegainingFocusOffersTheRewardOnlyOnANewDay) {
    OpenMenu();
    const std::int64_t balance = GameDataManager::Instance().Coin();
    Engine::FrameLoop::SendApplicationFocus(true);
    Advance(0.4);
    EXPECT_FALSE(Shows("Canvas/DailyRewardDialog")) << "the day's reward was taken";
    // Moves the run's clock on by a day. Focus alone brings no dialog, as the first half shows; it
    // takes focus and a new day.
    now += std::chrono::hours{24};
    Engine::FrameLoop::SendApplicationFocus(true);
    Advance(0.4);
    EXPECT_TRUE(Shows("Canvas/DailyRewardDialog"));
    app->TapNode("Canvas/DailyRewardDialog/Panel/OkButton");
    Frames();
    // OpenMenu took the reward at index 0, so the next day pays the one at index 1.
    EXPECT_EQ(GameDataManager::Instance().Coin(), balance + DailyRewardSetting::LoadAsset()->RewardAt(1));
}

TEST_F(MenuScene, AWatchedVideoPaysTheMenuRewardAndSavesIt) {
    const std::int64_t before = GameDataManager::Instance().Coin();
    const std::int64_t reward = AdsManager::GetInstance().GetRewardInMenu();
    // With a reward of zero the sums below would hold even if nothing were paid.
    ASSERT_GT(reward, 0);
    // Messages take the place of a real video here. The success message pays and saves at once;
    // the chips wait for the closing message, since the video would cover them.
    TarnMessenger::BroadCast("WatchRewardAdsSuccess");
    Frames(2);
    EXPECT_EQ(GameDataManager::Instance().Coin(), before + reward);
    EXPECT_EQ(SavedPlayer().Coin, before + reward);
    EXPECT_FALSE(Shows("Canvas/CollectEffect")) << "not under the video";
    TarnMessenger::BroadCast("CloseRewardVideo");
    Frames();
    EXPECT_TRUE(Shows("Canvas/CollectEffect")) << "the chips fly in, as the daily reward's do";
    Advance(CollectEffect::_TIME_TOTAL);
    EXPECT_EQ(Text("Canvas/TopBar/PanelCoin/Balance"), Utilities::ConvertCoin(before + reward));
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "WatchRewardSuccess"));
}

TEST_F(MenuScene, TheWatchEntryGreysOutWithoutAVideo) {
    struct Case {
        bool available;
        const char* caption;
        float shade;
    };
    // Unavailable comes first, so the second case also shows that the entry recovers its caption
    // and full colour. No frame runs between message and check: the entry has to change as the
    // message arrives.
    for (const Case c : {Case{false, "No ads available", 0.5f}, Case{true, "Watch & Earn", 1.0f}}) {
        TarnMessenger::BroadCast("RewardAdsVideoCallback", c.available);
        EXPECT_EQ(Text("Canvas/MenuPanel/WatchAds/Text"), c.caption);
        EXPECT_FLOAT_EQ(Get<Engine::Image>("Canvas/MenuPanel/WatchAds/Icon")->color.r, c.shade);
    }
}

TEST_F(MenuScene, TheTableListCrossFadesInAndBackOut) {
    // The table entry has to be centred first, as a side entry ignores taps.
    PressAndDragLeft(1.6f);
    Release();
    Advance(0.6);
    app->TapNode(Tables);
    // The flash, then the carousel's fade-out; the list needs the next 0.4 seconds to become fully
    // opaque.
    Advance(0.3 + 0.4);
    EXPECT_FALSE(Shows("Canvas/MenuPanel"));
    EXPECT_TRUE(Shows("Canvas/TablePanel"));
    Advance(0.4);
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Canvas/TablePanel")->alpha, 1);
    app->TapNode("Canvas/TablePanel/Header/BackButton");
    Advance(0.8);
    EXPECT_TRUE(Shows("Canvas/MenuPanel"));
    EXPECT_FALSE(Shows("Canvas/TablePanel"));
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Canvas/MenuPanel")->alpha, 1);
}

TEST_F(MenuScene, GoingBackDuringTheCrossFadeStillEndsOnTheCarousel) {
    PressAndDragLeft(1.6f);
    Release();
    Advance(0.6);
    app->TapNode(Tables);
    Advance(0.35);  // the flash is over; the carousel is fading out
    ASSERT_TRUE(Shows("Canvas/TablePanel"));
    app->TapNode("Canvas/TablePanel/Header/BackButton");
    // Long enough for both the interrupted fade and the one back to end. An old fade that kept
    // running would leave the carousel hidden or half transparent, which the alpha check would
    // catch.
    Advance(1.0);
    EXPECT_TRUE(Shows("Canvas/MenuPanel"));
    EXPECT_FALSE(Shows("Canvas/TablePanel"));
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Canvas/MenuPanel")->alpha, 1);
}

}  // namespace
}  // namespace MenuTest
