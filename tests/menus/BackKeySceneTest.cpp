#include <gtest/gtest.h>

#include <string>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "menus/menu/MenuUIController.h"
#include "profile/GameDataManager.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

constexpr const char* Quit = "Canvas/QuitDialog";
constexpr const char* TablePanel = "Canvas/TablePanel";
constexpr const char* MenuPanel = "Canvas/MenuPanel";

class BackKeyScene : public MenuFixture {
protected:
    void Back() {
        app->PressBack();
        // A dialog's fade and a screen's switch both end within this.
        Advance(0.8);
    }
};

// The back key goes back one screen from every screen the menu leads to; the fade is the same
// as their back buttons'.
TEST_F(BackKeyScene, EveryScreenBeyondTheMenuGoesBackToIt) {
    for (const char* scene : {"LevelScene", "SettingScene", "StatisticScene"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        app->PressBack();
        Frames(2);
        EXPECT_TRUE(Covered());
        EXPECT_EQ(SceneName(), scene);
        Advance(0.6);
        EXPECT_EQ(SceneName(), "MenuScene");
    }
}

TEST_F(BackKeyScene, TheTableListGoesBackToTheCarouselAndTheCarouselAsksBeforeQuitting) {
    OpenMenu();
    Engine::SceneManager::FindObjectOfType<MenuUIController>()->SwitchToTable();
    Advance(1);
    ASSERT_TRUE(Shows(TablePanel));

    Back();
    EXPECT_FALSE(Shows(TablePanel));
    EXPECT_TRUE(Shows(MenuPanel));
    EXPECT_FALSE(Shows(Quit)) << "one press goes back one step";

    Back();
    EXPECT_TRUE(Shows(Quit));
    EXPECT_EQ(Text("Canvas/QuitDialog/Panel/Content"), "Leave the game?");
    Snapshot("quit-question");
    EXPECT_FALSE(Engine::FrameLoop::QuitRequested());

    // Back on the question is its No: the menu stays, and asks again the next time.
    Back();
    EXPECT_FALSE(Shows(Quit));
    EXPECT_EQ(SceneName(), "MenuScene");
    EXPECT_FALSE(Engine::FrameLoop::QuitRequested());
    Back();
    ASSERT_TRUE(Shows(Quit));
    app->TapNode("Canvas/QuitDialog/Panel/NoButton");
    Advance(0.5);
    EXPECT_FALSE(Shows(Quit));
    EXPECT_FALSE(Engine::FrameLoop::QuitRequested());

    Back();
    app->TapNode("Canvas/QuitDialog/Panel/YesButton");
    EXPECT_TRUE(Engine::FrameLoop::QuitRequested());
}

TEST_F(BackKeyScene, AnOpenDialogClosesFirstAndTheQuestionWaitsForTheNextPress) {
    Open("MenuScene");
    Advance(0.5);
    ASSERT_TRUE(Shows("Canvas/DailyRewardDialog"));
    const std::int64_t offered = GameDataManager::Instance().Coin();

    Back();
    EXPECT_FALSE(Shows("Canvas/DailyRewardDialog"));
    EXPECT_FALSE(Shows(Quit));
    const std::int64_t rewarded = GameDataManager::Instance().Coin();
    EXPECT_GT(rewarded, offered) << "back takes the day's reward, as OK does";
    Back();
    EXPECT_TRUE(Shows(Quit));
    EXPECT_EQ(GameDataManager::Instance().Coin(), rewarded) << "the reward is paid once";
}

TEST_F(BackKeyScene, NothingHappensWhileTheScreenFades) {
    OpenMenu();
    // Leaving: the press comes while the menu fades out.
    app->TapNode("Canvas/TopBar/SettingButton");
    Frames(2);
    ASSERT_TRUE(Covered());
    app->PressBack();
    EXPECT_FALSE(Shows(Quit));
    Advance(0.6);
    ASSERT_EQ(SceneName(), "SettingScene");
    Advance(0.6);
    // Arriving: the press comes on the menu's first frame, while it fades in.
    app->TapNode("Canvas/TopBar/BackButton");
    for (int frame = 0; frame < 60 && SceneName() != "MenuScene"; ++frame) Frames();
    ASSERT_EQ(SceneName(), "MenuScene");
    app->PressBack();
    Advance(0.6);
    EXPECT_FALSE(Shows(Quit));
    EXPECT_EQ(SceneName(), "MenuScene");
}

}  // namespace
}  // namespace MenuTest
