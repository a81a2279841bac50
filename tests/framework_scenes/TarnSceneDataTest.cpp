/*
 * Checks how the scene list is read from JSON and searched. One test goes through the file with
 * LoadAsset; the others hand parsed JSON to FromJson and look at the result, or at the error lines
 * the base fixture captured.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ScenesFixture.h"
#include "framework/scenes/TarnSceneData.h"

namespace ScenesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::SceneManager::TarnSceneData;
using TarnFramework::SceneManager::TarnSceneModel;
using TarnFramework::SceneManager::ResourcesManagement::AssetsType;

class TarnSceneDataTest : public ScenesFixture {};

// "Home" appears twice, with build indexes 1 and 3, so a lookup by name shows which entry wins.
// The first entry has one preload of each type the test compares, and the second has no preload
// list.
constexpr std::string_view SceneList = R"({"SceneDatas": [
    {"Name": "Home", "BuildIndex": 1, "Path": "Scenes/Home",
     "PreloadingAssets": [{"Type": "Texture", "Path": "Pics/A"}, {"Type": "Atlas", "Path": "Sheets/One"},
                          {"Type": "Prefab", "Path": "Parts/P"}, {"Type": "Text", "Path": "Words/T"},
                          {"Type": "Sound", "Path": "Clips/B"}, {"Type": "Bundle", "Path": "Packs/Q"}]},
    {"Name": "Popup", "BuildIndex": 2},
    {"Name": "Home", "BuildIndex": 3}
]})";

TEST_F(TarnSceneDataTest, ReadsTheListFromItsFileWithTypesByEnumeratorName) {
    // LoadAsset takes no path, so the file has to be written to exactly this place.
    WriteFile("GameSetting/TarnSceneSettingData.json", SceneList);
    const TarnSceneData* data = TarnSceneData::LoadAsset();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->SceneDatas.size(), 3u);
    const TarnSceneModel& home = data->SceneDatas[0];
    EXPECT_EQ(home.Path, "Scenes/Home");
    const std::vector<AssetsType> types{AssetsType::Texture, AssetsType::Atlas, AssetsType::Prefab,
                                        AssetsType::Text,    AssetsType::Sound, AssetsType::Bundle};
    ASSERT_EQ(home.PreloadingAssets.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(home.PreloadingAssets[i].Type, types[i]) << i;
    EXPECT_EQ(home.PreloadingAssets[4].Path, "Clips/B");
    // An entry without a preload list has an empty one.
    EXPECT_TRUE(data->SceneDatas[1].PreloadingAssets.empty());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(TarnSceneDataTest, LookUpsGiveTheFirstExactMatchOrNone) {
    auto data = TarnSceneData::FromJson(nlohmann::json::parse(SceneList));
    ASSERT_TRUE(data);
    // Lookups return pointers into `data`, so comparing addresses tells the two Home entries
    // apart.
    EXPECT_EQ(data->GetSceneByName("Home"), &data->SceneDatas[0]);
    // Case matters, and on the next line a prefix isn't enough.
    EXPECT_EQ(data->GetSceneByName("home"), nullptr);
    EXPECT_EQ(data->GetSceneByName("Hom"), nullptr);
    // The argument is the BuildIndex and not the position: 3 finds the entry at position 2, while
    // 0 finds nothing although position 0 exists.
    EXPECT_EQ(data->GetSceneByIndex(3), &data->SceneDatas[2]);
    EXPECT_EQ(data->GetSceneByIndex(0), nullptr);
}

// The list is missing, then an object where an array belongs, then has text for a number. The
// three refusals leave two error lines between them.
TEST_F(TarnSceneDataTest, AListOfAnotherShapeOrNoFileIsNoList) {
    EXPECT_EQ(TarnSceneData::LoadAsset(), nullptr);
    EXPECT_FALSE(TarnSceneData::FromJson(nlohmann::json::parse(R"({"SceneDatas": {"Name": "Home"}})")));
    EXPECT_FALSE(
        TarnSceneData::FromJson(nlohmann::json::parse(R"({"SceneDatas": [{"BuildIndex": "one"}]})")));
    EXPECT_EQ(Lines(LogLevel::Error).size(), 2u);
}

TEST_F(TarnSceneDataTest, APreloadOfAnUnknownTypeIsLeftOutWithALine) {
    auto data = TarnSceneData::FromJson(nlohmann::json::parse(
        R"({"SceneDatas": [{"Name": "Home", "PreloadingAssets": [{"Type": "Video", "Path": "Clips/V"},
                                                               {"Type": "Sound", "Path": "Clips/B"}]}]})"));
    ASSERT_TRUE(data);
    // Only the unknown preload is dropped; its scene and the Sound entry after it stay.
    ASSERT_EQ(data->SceneDatas[0].PreloadingAssets.size(), 1u);
    EXPECT_EQ(data->SceneDatas[0].PreloadingAssets[0].Path, "Clips/B");
    EXPECT_EQ(
        Lines(LogLevel::Error),
        std::vector<std::string>{"Setting asset GameSetting/TarnSceneSettingData: scene \"Home\" preloads "
                                 "\"Clips/V\" of unknown type \"Video\"; it is left out"});
}

}  // namespace
}  // namespace ScenesTest
