#pragma once

#include <cstdint>

#include "profile/GameDataManager.h"
#include "tests/support/SceneTestFixture.h"

namespace HudTest {

// The shared scene-test run (SceneTestFixture) at the real table layout, with normal games
// only. "MenuScene" is a blank stand-in: these tests are about the table.
class HudSceneFixture : public SceneTest::SceneTestFixture {
public:  // tests' tables of cases drive the run through these
    // Normal games only, so a stacked shoe deals exactly as stacked.
    static constexpr const char* NormalGames =
        R"({"PercentDealerWin": 0, "PercentNormalGame": 1, "PercentPlayerWin": 0})";

    void SetUp() override {
        SceneTestFixture::SetUp();
        WriteAsset("Scenes/MenuScene.json", R"({"name": "MenuScene", "root": {"name": "Menu"}})");
        WriteSetting("BlackJackLogicSetting", NormalGames);
    }

    void OpenTable() {
        app->LoadScene("MainGameScene");
        Frames();
    }
    // Starts the next run with this balance saved. The running session ends first: a table it
    // closes gives its staked chips back and saves, which must not overwrite this balance.
    void SaveBalance(std::int64_t coin) {
        Restart();
        GameDataManager& data = GameDataManager::Instance();
        data.Load();
        data.AddCoin(coin - data.Coin());
        ASSERT_TRUE(data.SavePlayerData());
        Restart();
    }
};

}  // namespace HudTest
