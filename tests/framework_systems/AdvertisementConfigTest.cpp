/*
 * Checks how the advertisement config is read from JSON and from the asset folder. FromJson takes
 * the parsed JSON and the asset's path, which it puts into its error messages; it gives a config,
 * or none when a field has the wrong shape. The parameterised parts check the ad ids on each
 * platform and the exact error for each malformed field. The last tests read the asset folder and
 * check that a missing file gives none without an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SystemsFixture.h"
#include "engine/core/RunningPlatform.h"
#include "engine/resources/Resources.h"
#include "framework/systems/ads/AdvertisementConfig.h"

namespace FrameworkSystemsTest {

namespace Ads = TarnFramework::Gameplay::GameSystem::Advertisements;
using Ads::AdvertisementConfig;
using Ads::Data::AdPosition;
using Ads::Data::AdRewardType;

class AdvertisementConfigTest : public SystemsFixture {
protected:
    // The override is lifted here whether or not the test set one, so a platform chosen by one
    // case doesn't reach the next.
    void TearDown() override {
        Engine::RunningPlatform::Override(std::nullopt);
        SystemsFixture::TearDown();
    }
};

// The ids all differ, so a getter that returns its neighbour's id is noticed. The Android rewarded
// id is empty on purpose and has to come back empty, not replaced by the iOS one.
const char* const FullConfig = R"({
  "listAds": [{
    "provider": "sample",
    "adId": {"_iosBannerAdId": "ios-b", "_iosInterstitialAdId": "ios-i", "_iosRewardedAdId": "ios-r",
             "_androidBannerAdId": "and-b", "_androidInterstitialAdId": "and-i", "_androidRewardedAdId": ""},
    "adMeta": {"BannerAdPosition": "Bot", "AutoShowBanner": true},
    "rewardItems": [{"Type": "GEM", "Value": 2.5}, {"Type": "LIVES", "Value": 1}]
  }],
  "listPlacement": [{"placementName": "level_end", "frequency": 3, "enableShowByPercentage": false},
                    {"placementName": "bonus", "frequency": 99, "enableShowByPercentage": true}]
})";

TEST_F(AdvertisementConfigTest, ReadsEveryField) {
    auto config = AdvertisementConfig::FromJson(nlohmann::json::parse(FullConfig), "GameSetting/Test");
    ASSERT_TRUE(config);
    // ASSERT and not EXPECT, because the lines below index into the list and would read past its
    // end if it were empty.
    ASSERT_EQ(config->listAds.size(), 1u);
    const auto& unit = config->listAds[0];
    EXPECT_EQ(unit.Provider(), "sample");
    EXPECT_EQ(unit.AdMeta().BannerAdPosition, AdPosition::Bot);
    EXPECT_TRUE(unit.AdMeta().AutoShowBanner);
    ASSERT_EQ(unit.RewardItems().size(), 2u);
    EXPECT_EQ(unit.RewardItems()[0].Type, AdRewardType::GEM);
    // 2.5 is exact in binary, so comparing the float for equality is sound.
    EXPECT_EQ(unit.RewardItems()[0].Value, 2.5f);
    EXPECT_EQ(unit.RewardItems()[1].Type, AdRewardType::LIVES);
    ASSERT_EQ(config->listPlacement.size(), 2u);
    EXPECT_EQ(config->listPlacement[1].PlacementName(), "bonus");
    EXPECT_EQ(config->listPlacement[1].Frequency(), 99);
    EXPECT_TRUE(config->listPlacement[1].EnableShowByPercentage());
    // The running count isn't part of the JSON; a placement just read starts at 0.
    EXPECT_EQ(config->listPlacement[1].CurrentFrequency(), 0);
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());
}

struct PlatformCase {
    const char* name;
    Engine::PlatformKind kind;
    std::vector<std::string> ids;  // banner, interstitial, rewarded
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const PlatformCase& test, std::ostream* out) {
    *out << test.name;
}

class PlatformIds : public AdvertisementConfigTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformIds, AreThoseOfThePlatform) {
    // Set before the config is read and the ids are asked for, so both happen on the platform
    // under test.
    Engine::RunningPlatform::Override(GetParam().kind);
    auto config = AdvertisementConfig::FromJson(nlohmann::json::parse(FullConfig), "GameSetting/Test");
    ASSERT_TRUE(config);
    const auto& ids = config->listAds[0].AdId();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{ids.BannerAdId(), ids.InterstitielAdId(), ids.RewardedAdId()}),
              GetParam().ids);
}

// The last argument names each test after its case. GoogleTest accepts letters, digits and
// underscores there and wants no name twice, so the case names have to keep to that.
INSTANTIATE_TEST_SUITE_P(
    Ads, PlatformIds,
    ::testing::Values(PlatformCase{"Android", Engine::PlatformKind::Android, {"and-b", "and-i", ""}},
                      PlatformCase{"IPhone", Engine::PlatformKind::IPhone, {"ios-b", "ios-i", "ios-r"}},
                      PlatformCase{"Desktop", Engine::PlatformKind::Desktop, {"ios-b", "ios-i", "ios-r"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct ShapeCase {
    const char* name;
    const char* json;
    // The complete log line. It names the asset, then the path to the field with list positions
    // counted from 0, such as listAds[0].rewardItems[0].Type.
    const char* error;
};

void PrintTo(const ShapeCase& test, std::ostream* out) {
    *out << test.name;
}

class ConfigShapes : public AdvertisementConfigTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ConfigShapes, AreRefusedWithTheFieldNamed) {
    // A single malformed field gives no config at all, not one with that field set to its default.
    EXPECT_FALSE(AdvertisementConfig::FromJson(nlohmann::json::parse(GetParam().json), "GameSetting/Test"));
    // Comparing the whole list also makes sure that one bad field logs one error.
    EXPECT_EQ(Lines(Engine::LogLevel::Error), std::vector<std::string>{GetParam().error});
}

// Each case has one wrong field and leaves the others out, so the error can't come from anything
// else. 4294967296 is 2^32, one past the largest unsigned 32-bit number; cut to 32 bits it would
// become 0 unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Ads, ConfigShapes,
    ::testing::Values(
        ShapeCase{"UnknownPosition", R"({"listAds": [{"adMeta": {"BannerAdPosition": "Middle"}}]})",
                  "Setting asset GameSetting/Test: GameSetting/Test.listAds[0].adMeta.BannerAdPosition is "
                  "not \"Top\" or \"Bot\"; its defaults are used"},
        ShapeCase{"UnknownRewardType", R"({"listAds": [{"rewardItems": [{"Type": 1}]}]})",
                  "Setting asset GameSetting/Test: GameSetting/Test.listAds[0].rewardItems[0].Type is not "
                  "\"NONE\" or \"GEM\" or \"LIVES\"; its defaults are used"},
        ShapeCase{"RewardValueAsText", R"({"listAds": [{"rewardItems": [{"Value": "5"}]}]})",
                  "Setting asset GameSetting/Test: GameSetting/Test.listAds[0].rewardItems[0].Value is not "
                  "a number; its defaults are used"},
        ShapeCase{"FrequencyBeyond32Bits", R"({"listPlacement": [{"frequency": 4294967296}]})",
                  "Setting asset GameSetting/Test: GameSetting/Test.listPlacement[0].frequency is not a "
                  "32-bit whole number; its defaults are used"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdvertisementConfigTest, TheGallerysConfigHasItsTwoPlacements) {
    // This reads the real asset, so the expected names and numbers below have to change along with
    // that file.
    Engine::Resources::SetAssetsDir(BJ_ASSETS_DIR);
    auto config = AdvertisementConfig::Load("GameSetting/AdvertisementConfig");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->listPlacement.size(), 2u);
    EXPECT_EQ(config->listPlacement[0].PlacementName(), "gallery_interstitial");
    EXPECT_EQ(config->listPlacement[0].Frequency(), 3);
    EXPECT_FALSE(config->listPlacement[0].EnableShowByPercentage());
    EXPECT_EQ(config->listPlacement[1].PlacementName(), "gallery_reward");
    EXPECT_EQ(config->listPlacement[1].Frequency(), 99);
    EXPECT_TRUE(config->listPlacement[1].EnableShowByPercentage());
    ASSERT_EQ(config->listAds.size(), 1u);
    EXPECT_EQ(config->listAds[0].Provider(), "sample");
}

TEST_F(AdvertisementConfigTest, AMissingFileIsNone) {
    Engine::Resources::SetAssetsDir(BJ_ASSETS_DIR);
    // A missing file is not an error at this level: the caller gets none and decides what to say.
    EXPECT_FALSE(AdvertisementConfig::Load("GameSetting/NoSuchAdvertisementConfig"));
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());
}

}  // namespace FrameworkSystemsTest
