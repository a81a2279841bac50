#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveFailures.h"
#include "engine/ui/Label.h"
#include "profile/GameDataManager.h"
#include "screenkit/GameNotices.h"
#include "screenkit/NoticeOverlay.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

// Saves that start failing while the game plays: the player is told once, over the open screen,
// and the game goes on.
class SaveWarning : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Engine::SaveFailures::Reset();
        GameNotices::Install();
    }
    void TearDown() override {
        Engine::SaveFailures::Reset();
        MenuFixture::TearDown();
    }
    std::string Notice() const {
        Engine::Scene* overlay = Engine::SceneManager::GetSceneByName(NoticeOverlay::_SCENE_NAME);
        if (overlay == nullptr) return "<no notice>";
        return overlay->Find("Canvas/Panel/Text")->GetComponent<Engine::Label>()->GetText();
    }
};

TEST_F(SaveWarning, AFailingSaveIsToldOnceOverTheOpenScreen) {
    OpenMenu();
    EXPECT_EQ(Notice(), "<no notice>") << "the saves of the start went through";
    // A folder where the new file of every save must go: no save of the record can be made.
    std::filesystem::create_directories(root / "data" / "PlayerData.dat.tmp");
    EXPECT_FALSE(GameDataManager::Instance().SavePlayerData());
    Advance(0.1);
    EXPECT_EQ(Notice(), "Your progress cannot be saved: cannot create " +
                            (root / "data" / "PlayerData.dat.tmp").string() + ": Is a directory");
    EXPECT_EQ(SceneName(), "MenuScene");

    Advance(NoticeOverlay::_TIME_SHOWN);
    EXPECT_EQ(Notice(), "<no notice>") << "the notice goes away by itself";
    EXPECT_FALSE(GameDataManager::Instance().SavePlayerData());
    Advance(0.1);
    EXPECT_EQ(Notice(), "<no notice>") << "told once, not at every save";
    app->TapNode("Canvas/TopBar/SettingButton");
    Advance(0.6);
    EXPECT_EQ(SceneName(), "SettingScene") << "the game goes on";
}

}  // namespace
}  // namespace MenuTest
