#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "menus/level/LevelCell.h"
#include "menus/menu/ListView.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "rules/card/CardData.h"
#include "table/ChipGenerateHolder.h"
#include "table/ChipUI.h"
#include "table/MainGameUI.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using Rank = CardData::Rank;

// The whole game from a first start, played through its screens as a player would. The rounds
// are normal games from a stacked shoe: each deals the player a blackjack.
class FirstStart : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        WriteSetting("BlackJackLogicSetting",
                     R"({"PercentDealerWin": 0, "PercentNormalGame": 1, "PercentPlayerWin": 0})");
    }

    MainGameUI& Table() { return *Engine::SceneManager::FindObjectOfType<MainGameUI>(); }
    void TapTrayChip(std::int64_t coin) {
        for (ChipUI* chip : Engine::SceneManager::FindObjectsOfType<ChipUI>())
            if (chip->Coin() == coin && chip->GetNode()->Parent()->GetComponent<ChipGenerateHolder>()) {
                app->TapNode(chip->GetNode()->Path());
                Advance(0.5);
                return;
            }
        FAIL() << "no tray chip of " << coin;
    }
    // Dealer up 9, player ace, dealer down 7, player king: a blackjack, settled at once.
    void StackBlackjack() {
        const std::vector<Rank> ranks{Rank::N_9, Rank::A, Rank::N_7, Rank::K};
        CardList& cards = Table().Controller().GetDeck().GetCards();
        for (std::size_t position = 0; position < ranks.size(); ++position) {
            std::size_t found = position;
            while (cards[found]->RankCard() != ranks[position]) ++found;
            std::swap(cards[position], cards[found]);
        }
    }
    // One round of 100 chips: the stake is placed (or re-staked by the table), dealt and settled.
    void PlayBlackjackRound() {
        if (Table().GetAllCoinBet() == 0) TapTrayChip(100);
        ASSERT_EQ(Table().GetAllCoinBet(), 100);
        StackBlackjack();
        app->TapNode("Canvas/DealButton");
        for (int i = 0; i < 900 && Table().RunningPlaybacks() > 0; ++i) Frames();
        ASSERT_EQ(Table().RunningPlaybacks(), 0);
        Advance(0.5);
        CloseInterstitial();
        // The rating prompt comes up at the sixth round: not now.
        if (Shows("Canvas/Dialogs/RatingDialog")) {
            app->TapNode("Canvas/Dialogs/RatingDialog/Panel/NoButton");
            Advance(0.5);
        }
    }
    // A player closes an interstitial that came up between rounds, once its close button works.
    void CloseInterstitial() {
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            for (auto& rootNode : scene->Roots()) {
                Engine::Node* close = rootNode->Find("Page/CloseButton");
                if (rootNode->Name() != "SampleInterstitial" || !close || !close->ActiveInHierarchy())
                    continue;
                auto* button = close->GetComponent<Engine::Button>();
                for (int i = 0; i < 60 * 30 && !button->IsInteractable(); ++i) Frames();
                ASSERT_TRUE(button->IsInteractable());
                const std::string path = close->Path();  // the tap destroys the node
                app->TapNode(path);
                Advance(0.5);
                ASSERT_FALSE(Shows(path)) << "the interstitial closed";
                return;
            }
    }
    // Swipes the menu carousel one entry to the left.
    void CarouselLeft() {
        Engine::Vector2 at = CentreOf("Canvas/MenuPanel/Carousel");
        const float pixels = 1.8f * ListView::_WORLD_UNIT * PixelsPerUnit();
        at.x += pixels / 2;
        Swipe(at, std::vector<float>(18, -pixels / 18));
        Advance(0.6);
    }
    void GoToLevelMap() {
        CarouselLeft();
        CarouselLeft();
        app->TapNode("Canvas/MenuPanel/Carousel/Levels");
        Advance(1.0);
        ASSERT_EQ(SceneName(), "LevelScene");
        Advance(0.5);
    }
    const LevelCell& Cell(int index) {
        return *Get<LevelCell>("Canvas/Map/Page0/Cell" + std::to_string(index));
    }
};

TEST_F(FirstStart, QuickPlayStatisticsAndALevelWonAndKept) {
    // The menu, with the first day's reward.
    OpenMenu();
    const std::int64_t start = GameDataManager::Instance().Coin();

    // Quick play: three rounds, then leave.
    app->TapNode("Canvas/MenuPanel/Carousel/QuickPlay");
    Advance(1.0);
    ASSERT_EQ(SceneName(), "MainGameScene");
    Advance(0.5);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PlayBlackjackRound();
    }
    app->TapNode("Canvas/TopBar/LeaveButton");
    Advance(1.0);
    ASSERT_EQ(SceneName(), "MenuScene");
    Advance(0.5);
    // Three blackjacks of 100 pay 250 back each; the table re-staked 100 that came back on leaving.
    EXPECT_EQ(GameDataManager::Instance().Coin(), start + 3 * 150);
    EXPECT_EQ(SavedPlayer().Coin, start + 3 * 150);

    // The statistics show them.
    app->TapNode("Canvas/TopBar/StatisticButton");
    Advance(1.2);
    ASSERT_EQ(SceneName(), "StatisticScene");
    EXPECT_EQ(Text("Canvas/Layout/Wins/Value"), "3");
    EXPECT_EQ(Text("Canvas/Layout/Blackjacks/Value"), "3");
    EXPECT_EQ(Text("Canvas/Layout/Losses/Value"), "-");
    EXPECT_EQ(Text("Canvas/Layout/HighestBet/Value"), "100");
    EXPECT_EQ(Text("Canvas/Layout/HighestGain/Value"), "150") << "the gain over the stake";
    EXPECT_NE(Text("Canvas/Layout/TimePlay/Value"), "-");
    app->TapNode("Canvas/TopBar/BackButton");
    Advance(1.2);
    ASSERT_EQ(SceneName(), "MenuScene");

    // The level map: only the first level is open. It is entered and won.
    GoToLevelMap();
    EXPECT_FALSE(Cell(0).IsLock());
    EXPECT_TRUE(Cell(1).IsLock());
    app->TapNode("Canvas/Map/Page0/Cell0");
    Advance(1.0);
    ASSERT_EQ(SceneName(), "MainGameScene");
    ASSERT_TRUE(LevelManager::Default().IsLevelMode());
    Advance(0.5);
    for (int hand = 0; hand < 3 && !Shows("Canvas/Dialogs/WinLevelDialog"); ++hand) {
        SCOPED_TRACE(hand);
        PlayBlackjackRound();
    }
    ASSERT_TRUE(Shows("Canvas/Dialogs/WinLevelDialog"));
    Advance(0.5);
    app->TapNode("Canvas/Dialogs/WinLevelDialog/Panel/LeaveButton");
    Advance(1.0);
    ASSERT_EQ(SceneName(), "MenuScene");
    EXPECT_EQ(SavedPlayer().CurrentLevel, 1);

    // The next level is open, and still open after a restart.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) {
            Restart();
            OpenMenu();
        }
        GoToLevelMap();
        EXPECT_FALSE(Cell(1).IsLock());
        EXPECT_TRUE(Cell(2).IsLock());
        EXPECT_EQ(LevelManager::Default().CurrentLevel(), 1);
        EXPECT_EQ(LevelManager::Default().MaxLevelUnlocked(), 0);
        app->TapNode("Canvas/TopBar/BackButton");
        Advance(1.2);
    }
}

}  // namespace
}  // namespace MenuTest
