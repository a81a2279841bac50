// The rule weights as authored, and as loaded from files that are missing or misshapen.
#include <gtest/gtest.h>

#include "rules/logic/BlackJackLogicSetting.h"
#include "tests/profile/ProfileFixture.h"

using Engine::LogLevel;

// The authored weights load without a repair, and each outcome can come up with normal games
// the most common: the steering is a seasoning of the game, not the game.
TEST(BlackJackLogicSetting, AuthoredWeightsLoadCleanly) {
    TestSupport::LogCapture log;
    Engine::AssetsFolder::Set(BJ_ASSETS_DIR);
    Engine::SettingAsset::ClearCache();
    const BlackJackLogicSetting& weights = *BlackJackLogicSetting::LoadAsset();
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
    EXPECT_GT(weights.PercentDealerWin, 0);
    EXPECT_GT(weights.PercentPlayerWin, 0);
    EXPECT_GT(weights.PercentNormalGame, weights.PercentDealerWin + weights.PercentPlayerWin);
    Engine::AssetsFolder::Set({});
    Engine::SettingAsset::ClearCache();
}

TEST(BlackJackLogicSetting, AMissingOrMisshapenFileGivesWeightsOfZero) {
    struct Case {
        const char* json;  // nullptr: no file
        const char* logged;
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"{\"PercentDealerWin\": 12,", "GameSetting/BlackJackLogicSetting.json is not valid JSON"},
        {R"({"PercentDealerWin": "many"})",
         "Setting asset GameSetting/BlackJackLogicSetting: "
         "GameSetting/BlackJackLogicSetting.PercentDealerWin is "
         "not a whole number; its defaults are used"},
        {R"({"PercentNormalGame": 3000000000})", "PercentNormalGame is not a 32-bit whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "no file");
        TestSupport::TempFolder temp;
        AssetsScope assets(temp.Path());
        if (c.json) assets.Write("BlackJackLogicSetting", c.json);
        TestSupport::LogCapture log;
        EXPECT_EQ(*BlackJackLogicSetting::LoadAsset(), BlackJackLogicSetting::CreateAsset());
        if (c.logged) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << (log.lines.empty() ? "" : log.lines[0].second);
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a missing asset is not an error";
        }
    }
}
