/*
 * Plays the daily reward at the real table over several simulated days and checks the dialog, the
 * credited chips and what is saved. Visit is the shared path: it opens the table, presses OK if
 * the dialog shows, and compares the saved balance before and after. The tests steer time through
 * the fixture's clock, now, and move it before they restart or send focus, so that the table meets
 * the new day. With rewards of 100, 200 and 300, the amount credited tells which day of the run
 * was paid.
 */
#include <chrono>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "profile/CheckDailyReward.h"
#include "profile/DailyRewardSetting.h"
#include "screenkit/CollectEffect.h"
#include "screenkit/DailyRewardDialog.h"
#include "tests/table_hud/HudSceneFixture.h"

namespace HudTest {
namespace {

using namespace std::chrono;

constexpr const char* Dialog = "Canvas/Dialogs/DailyRewardDialog";
constexpr const char* Content = "Canvas/Dialogs/DailyRewardDialog/Panel/Content";
constexpr const char* OkButton = "Canvas/Dialogs/DailyRewardDialog/Panel/OkButton";

// Rewards of 100, 200 and 300 chips; a new player has 1000.
class DailyRewardSceneTest : public HudSceneFixture {
protected:
    void SetUp() override {
        HudSceneFixture::SetUp();
        WriteSetting("DailyRewardSetting", R"({"Rewards": [100, 200, 300]})");
        WriteSetting("DefaultSetting", R"({"PlayerCoin": 1000, "TotalLevel": 10, "NumberNeedWin": 3})");
    }
    // Opens the table, lets any dialog fade in, and closes it; what the visit credited.
    std::int64_t Visit() {
        // A negative saved balance means that no player has been saved yet; the starting 1000 then
        // serves as the base. A first visit that saves 1100 so counts as 1100 - 1000 = 100.
        const std::int64_t before = SavedPlayer().Coin < 0 ? 1000 : SavedPlayer().Coin;
        OpenTable();
        Advance(0.5);
        const bool shown = Shows(Dialog);
        if (shown) {
            app->TapNode(OkButton);
            Advance(0.5);
            EXPECT_FALSE(Shows(Dialog)) << "OK closes it";
        }
        const std::int64_t credited = SavedPlayer().Coin - before;
        // -1 keeps a visit without a dialog apart from one that credits nothing.
        if (!shown) {
            EXPECT_EQ(credited, 0);
            return -1;
        }
        EXPECT_EQ(Text(Content), "You receive " + std::to_string(credited) + " chips from daily reward");
        return credited;
    }
};

TEST_F(DailyRewardSceneTest, ArrivingAtTheTableOnEachDayOfARun) {
    struct Step {
        hours at;               // since the first visit
        std::int64_t credited;  // -1: no dialog
    };
    struct Case {
        const char* name;
        std::vector<Step> visits;
    };
    // Each offset counts from the first visit, not from the one before. In the gap case 75 - 25 =
    // 50 hours pass and the run begins again at 100. With the clock set back to -30 nothing is
    // offered, yet +49, a day after the claim at +25, still continues the run with 300. A fourth
    // day stays at the last reward.
    const Case cases[] = {
        {"three consecutive days", {{hours(0), 100}, {hours(26), 200}, {hours(50), 300}, {hours(74), 300}}},
        {"the same day twice", {{hours(0), 100}, {hours(5), -1}}},
        {"a gap of 50 hours", {{hours(0), 100}, {hours(25), 200}, {hours(75), 100}}},
        {"the clock set back", {{hours(0), 100}, {hours(25), 200}, {hours(-30), -1}, {hours(49), 300}}},
    };
    const auto start = now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndRun();
        // Only once the run has ended: a session still open could save its player again after the
        // files are gone.
        std::filesystem::remove_all(root / "data");
        for (const Step& step : c.visits) {
            now = start + step.at;
            Restart();
            EXPECT_EQ(Visit(), step.credited) << "at +" << step.at.count() << " h";
        }
    }
}

TEST_F(DailyRewardSceneTest, TheDaysOfTheRunShowAsTilesUpToToday) {
    // Unlike the offsets above these add up: visits at 0 and 25 hours, then the opening below at
    // 50, which is day three.
    for (const hours at : {hours(0), hours(25)}) {
        now += at;
        Restart();
        Visit();
    }
    now += hours(25);
    Restart();
    OpenTable();
    Advance(0.5);
    struct Tile {
        const char* sprite;
        const char* caption;
        const char* amount;
    };
    const Tile tiles[] = {{DailyRewardDialog::_TILE_CLAIMED, "Day 1", "100"},
                          {DailyRewardDialog::_TILE_CLAIMED, "Day 2", "200"},
                          {DailyRewardDialog::_TILE_TODAY, "Day 3", "300"}};
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        const std::string tile = "Canvas/Dialogs/DailyRewardDialog/Panel/Days/Day" + std::to_string(i);
        SCOPED_TRACE(tile);
        ASSERT_TRUE(Shows(tile));
        EXPECT_EQ(Find(tile)->GetComponent<Engine::Image>()->GetSprite()->Path(), tiles[i].sprite);
        EXPECT_EQ(Text(tile + "/Caption"), tiles[i].caption);
        EXPECT_EQ(Text(tile + "/Amount"), tiles[i].amount);
    }
    EXPECT_FALSE(Shows("Canvas/Dialogs/DailyRewardDialog/Panel/Days/Day3")) << "a run of three days";
    Snapshot("daily-reward-day-3");
}

TEST_F(DailyRewardSceneTest, OkCreditsTheRewardAndItsChipsFlyIntoTheBalance) {
    constexpr const char* Balance = "Canvas/TopBar/PanelCoin/Balance";
    constexpr const char* Effect = "Canvas/CollectEffect";
    OpenTable();
    ASSERT_TRUE(Shows(Dialog));
    EXPECT_EQ(Text(Content), "You receive 100 chips from daily reward");
    Advance(1);
    EXPECT_EQ(GameDataManager::Instance().Coin(), 1000) << "nothing before OK";
    EXPECT_EQ(SavedPlayer().Coin, 1000);

    app->TapNode(OkButton);
    Frames();
    EXPECT_EQ(GameDataManager::Instance().Coin(), 1100);
    EXPECT_EQ(SavedPlayer().Coin, 1100) << "saved at once";
    ASSERT_TRUE(Shows(Effect));
    EXPECT_EQ(Text(Effect + std::string("/Amount")), "+100");
    // The data already holds 1100; it is the label that waits for the flight.
    Advance(0.3);
    EXPECT_EQ(Text(Balance), "1.000") << "the chips are still on their way";
    Snapshot("daily-reward-collect-mid-flight");
    // 0.3 s have already passed, so this ends 0.3 s beyond the effect's full length.
    Advance(CollectEffect::_TIME_TOTAL);
    EXPECT_EQ(Text(Balance), "1.100");
    EXPECT_FALSE(Shows(Effect)) << "over";
    EXPECT_FALSE(Shows(Dialog));
    Snapshot("daily-reward-collect-end");
}

// Until OK the reward is still the daily run's: leaving without it neither pays nor loses it.
TEST_F(DailyRewardSceneTest, LeavingBeforeOkKeepsTheRewardForTheNextVisit) {
    struct Case {
        const char* name;
        bool closeApplication;  // or load another scene
    };
    const Case cases[] = {
        {"the application closes", true},
        {"another scene loads", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        OpenTable();
        Advance(0.5);
        // Without a pending action the exits below would prove nothing, as there would be no
        // unpaid reward to keep.
        ASSERT_TRUE(app->FindNode(Dialog)->GetComponent<DailyRewardDialog>()->HasPendingAction());
        if (c.closeApplication) {
            EndRun();
        } else {
            Engine::SceneManager::LoadScene("MenuScene");
            Frames(3);
            EXPECT_EQ(SceneName(), "MenuScene");
        }
        EXPECT_EQ(SavedPlayer().Coin, 1000);
        Restart();
        // The clock has not moved, so had the abandoned visit been counted as claimed, this would
        // be a second visit on one day and return -1.
        EXPECT_EQ(Visit(), 100) << "offered again, and paid once";
        EXPECT_EQ(GameDataManager::Instance().Coin(), 1100);
    }
}

TEST_F(DailyRewardSceneTest, RegainingFocusOnANewDayAtTheTableShowsTheNextReward) {
    OpenTable();
    Advance(0.5);
    app->TapNode(OkButton);
    Advance(0.5);

    Engine::FrameLoop::SendApplicationFocus(true);
    Advance(0.5);
    EXPECT_FALSE(Shows(Dialog)) << "same day";

    // 25 hours put the clock on the next day without breaking the run, so the second reward is
    // due; the final balance is 1000 + 100 + 200 = 1300.
    now += hours(25);
    Engine::FrameLoop::SendApplicationFocus(true);
    Frames();
    EXPECT_TRUE(Shows(Dialog));
    EXPECT_EQ(Text(Content), "You receive 200 chips from daily reward");
    Advance(0.5);
    app->TapNode(OkButton);
    Frames();
    EXPECT_EQ(SavedPlayer().Coin, 1300);
    EXPECT_EQ(SceneName(), "MainGameScene") << "without leaving the table";
}

}  // namespace
}  // namespace HudTest
