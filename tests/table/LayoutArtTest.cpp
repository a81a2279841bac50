/*
 * Checks that the pictures named by the scene layouts, the chip settings and the card path
 * constants can be loaded from the real asset directory. One test parses each JSON layout under
 * Scenes, gathers its sprite paths node by node and loads them all; the other asks for the chip
 * icons and the parts a card face is built from. Both share a fixture that points the resource
 * loader at the assets before a test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingAsset.h"
#include "profile/ChipSetting.h"
#include "screenkit/PathResource.h"
#include "screenkit/ResourceManager.h"

namespace {

struct SpriteUse {
    std::string where;  // scene file and node path, for the failure message
    std::string path;
};

// Walks the tree depth first, extending `where` by each node's name, so a failure can name the
// exact node. A missing name becomes "?", and missing components or children count as empty lists.
void CollectSprites(const nlohmann::json& node, const std::string& where, std::vector<SpriteUse>& uses) {
    const std::string here = where + "/" + node.value("name", "?");
    for (const auto& component : node.value("components", nlohmann::json::array()))
        if (component.contains("fields") && component["fields"].contains("sprite"))
            uses.push_back({here, component["fields"]["sprite"].get<std::string>()});
    for (const auto& child : node.value("children", nlohmann::json::array()))
        CollectSprites(child, here, uses);
}

class LayoutArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetAssetsDir(BJ_ASSETS_DIR);
        Engine::SettingAsset::ClearCache();
    }
    void TearDown() override {
        Engine::Resources::SetAssetsDir({});
        Engine::SettingAsset::ClearCache();
    }
};

// A picture a layout names but the assets do not have shows as nothing at all on screen (a
// bare label, an invisible panel); the engine only warns, so the layouts are held to it here.
TEST_F(LayoutArtTest, EverySpriteALayoutNamesIsDrawnArt) {
    std::vector<SpriteUse> uses;
    const std::filesystem::path scenes = std::filesystem::path(BJ_ASSETS_DIR) / "Scenes";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const nlohmann::json layout = nlohmann::json::parse(file);
        CollectSprites(layout.at("root"), std::filesystem::relative(entry.path(), scenes).string(), uses);
    }
    // Without this floor a wrong directory or an empty walk would leave the loop below nothing to
    // check, and the test would pass.
    ASSERT_GT(uses.size(), 50u) << "the table layout alone names more pictures than that";
    for (const SpriteUse& use : uses) {
        const auto sprite = Engine::Resources::LoadSprite(use.path);
        EXPECT_NE(sprite, nullptr) << use.where << " names \"" << use.path << "\"";
        // A missing picture does not stop the loop, so one run reports them all; the guard only
        // keeps the size check from dereferencing null.
        if (sprite) {
            EXPECT_GT(sprite->NativeSize().x, 0) << use.path;
        }
    }
}

TEST_F(LayoutArtTest, EveryChipAndCardPictureTheCodeAsksForExists) {
    for (const ChipSettingData& chip : ChipSetting::LoadAsset()->ChipSettingDatas)
        EXPECT_NE(Engine::Resources::LoadSprite(chip.Icon), nullptr)
            << "chip " << chip.Coin << ": " << chip.Icon;

    using Constant::PathResource;
    ResourceManager::Load();
    std::vector<const char*> cardParts = {PathResource::SpadeSuit,       PathResource::HeartSuit,
                                          PathResource::DiamondSuit,     PathResource::ClubSuit,
                                          PathResource::KingRedImage,    PathResource::QueenRedImage,
                                          PathResource::JackRedImage,    PathResource::KingBlackImage,
                                          PathResource::QueenBlackImage, PathResource::JackBlackImage};
    for (const char* number : PathResource::Numbers) cardParts.push_back(number);
    // Ten paths are listed by name, so Numbers has to supply the other 13.
    ASSERT_EQ(cardParts.size(), 23u);
    for (const char* path : cardParts) EXPECT_NE(ResourceManager::GetSprite(path), nullptr) << path;
}

}  // namespace
