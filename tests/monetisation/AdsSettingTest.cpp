/*
 * Checks what LoadAsset makes of a setting file: the game's own, broken ones and a missing one.
 * Each test puts the file in place before it loads, and the error lines logged count as part of
 * the result. The broken cases separate two outcomes, a file given up as a whole and a single
 * number replaced while the rest is kept.
 */
#include <string>
#include <vector>

#include "monetisation/AdsSetting.h"
#include "monetisation/StoreSetting.h"
#include "tests/platform/AdsSceneFixture.h"

namespace MonetisationTest {
namespace {

class AdsSettingTest : public PlatformTest::AdsSceneFixture {};

TEST_F(AdsSettingTest, TheGamesOwnSettingFileIsReadAsWritten) {
    UseGameSettings();
    const AdsSetting& setting = *AdsSetting::LoadAsset();
    EXPECT_FALSE(setting.AndroidBannerID.empty());
    EXPECT_FALSE(setting.AndroidIntertitialID.empty());
    EXPECT_FALSE(setting.AndroidRewardVideoID.empty());
    EXPECT_GT(setting.RewardCoinMenu, 0);
    // Strictly less, so the game's own file leaves a real range to draw intervals from.
    EXPECT_LT(setting.MinShowFullScreen, setting.MaxShowFullScreen);
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());
}

TEST_F(AdsSettingTest, BrokenFilesGiveTheDefaultsAndBrokenNumbersAreRepairedWithALogLine) {
    struct Case {
        const char* json;
        AdsSetting expected;
        std::vector<std::string> errors;
    };
    // Expected from the second case. The maximum 1 lies below the minimum 3 and is raised to 3;
    // RewardCoinMenu is left out here because its default equals the 0 that replaces -5.
    AdsSetting repaired;
    repaired.AndroidBannerID = "b";
    repaired.MinShowFullScreen = 3;
    repaired.MaxShowFullScreen = 3;
    const std::vector<Case> cases = {
        {R"({"AndroidBannerID": 12})",
         {},
         {"Setting asset GameSetting/AdsSetting: GameSetting/AdsSetting.AndroidBannerID is not a text; its "
          "defaults "
          "are used"}},
        {R"({"RewardCoinMenu": -5, "AndroidBannerID": "b", "MinShowFullScreen": 3, "MaxShowFullScreen": 1})",
         repaired,
         {"Setting asset GameSetting/AdsSetting: RewardCoinMenu is -5; 0 is used",
          "Setting asset GameSetting/AdsSetting: MaxShowFullScreen is 1; 3 is used"}},
        {R"({"AndroidBannerID": "b", "MinShowFullScreen": -2, "MaxShowFullScreen": 3})",
         [] {
             // The minimum stays at its default, the same 0 that replaces -2, while the valid
             // maximum of 3 is kept.
             AdsSetting a;
             a.AndroidBannerID = "b";
             a.MaxShowFullScreen = 3;
             return a;
         }(),
         {"Setting asset GameSetting/AdsSetting: MinShowFullScreen is -2; 0 is used"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case compares the full list of errors, so lines from the case before must go.
        logged.clear();
        WriteSetting("AdsSetting", c.json);
        // The file is rewritten under the same name for each case, so this also needs LoadAsset to
        // take up the new content rather than return its earlier result.
        EXPECT_EQ(*AdsSetting::LoadAsset(), c.expected);
        EXPECT_EQ(Lines(Engine::LogLevel::Error), c.errors);
    }
}

TEST_F(AdsSettingTest, TheStoreSettingNamesTheApplication) {
    EXPECT_EQ(StoreSetting::LoadAsset()->ApplicationID, "") << "no file: no identifier";
    WriteSetting("StoreSetting", R"({"ApplicationID": "com.tabletop.blackjack"})");
    EXPECT_EQ(StoreSetting::LoadAsset()->ApplicationID, "com.tabletop.blackjack");
}

}  // namespace
}  // namespace MonetisationTest
