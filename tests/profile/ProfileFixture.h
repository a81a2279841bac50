#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetsFolder.h"
#include "engine/resources/SettingAsset.h"
#include "engine/storage/FileDataFolder.h"
#include "profile/GameDataManager.h"
#include "tests/engine_storage/TestSupport.h"

// A save file's bytes as they lie on disk, and bytes put there by hand (a damaged or crafted file).
inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Points the setting assets at a folder of the test's own while it lives.
class AssetsScope {
public:
    explicit AssetsScope(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir / "GameSetting");
        Engine::AssetsFolder::Set(dir);
        Engine::SettingAsset::ClearCache();
        _dir = dir;
    }
    ~AssetsScope() {
        Engine::AssetsFolder::Set({});
        Engine::SettingAsset::ClearCache();
    }
    AssetsScope(const AssetsScope&) = delete;
    AssetsScope& operator=(const AssetsScope&) = delete;

    void Write(const std::string& name, const std::string& json) const {
        std::ofstream(_dir / "GameSetting" / (name + ".json")) << json;
        Engine::SettingAsset::ClearCache();
    }

private:
    std::filesystem::path _dir;
};

// A small, known set of assets: chips 10/50/100/500, a quick-play table of 10/50/100 and two
// tables; a new player gets 1000 chips.
inline void WriteSmallGame(const AssetsScope& assets) {
    assets.Write("ChipSetting", R"({"ChipSettingDatas": [
        {"Icon": "Sprites/Chips/Chip_10", "Coin": 10}, {"Icon": "Sprites/Chips/Chip_50", "Coin": 50},
        {"Icon": "Sprites/Chips/Chip_100", "Coin": 100}, {"Icon": "Sprites/Chips/Chip_500", "Coin": 500}]})");
    assets.Write("TableSetting", R"({
        "QuickPlayTable": {"Min": 10, "Max": 1000, "Bet": [10, 50, 100], "RewardCoin": 200, "ContinueCoin": 300},
        "TableSettingDatas": [
            {"Min": 100, "Max": 5000, "Bet": [100, 10, 50], "RewardCoin": 400, "ContinueCoin": 500},
            {"Min": 1000, "Max": 50000, "Bet": [500], "RewardCoin": 600, "ContinueCoin": 700}]})");
    assets.Write("DefaultSetting",
                 R"({"PlayerCoin": 1000, "TotalLevel": 5, "NumberNeedWin": 3, "NumberDeck": 6})");
}

// A test's own data folder on disk and its own assets.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() { WriteSmallGame(assets); }

    std::unique_ptr<GameDataManager> StartGame() {
        auto manager =
            std::make_unique<GameDataManager>(std::make_shared<Engine::FileDataFolder>(DataPath()));
        manager->Load();
        return manager;
    }
    std::filesystem::path DataPath() const { return temp.Path() / "data"; }
    std::filesystem::path FileAt(std::string_view name) const {
        return DataPath() / std::string(name.substr(1));
    }

    TestSupport::TempFolder temp;
    AssetsScope assets{temp.Path() / "assets"};
};
