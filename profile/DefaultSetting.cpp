/*
 * Supplies the game's starting values from an asset file or, without one, from values built in
 * here. The loader is handed a local reader that looks for the file first, so that a missing one
 * is logged with the chips a new player will get. A file that is there goes through the general
 * reader and FromJson, which fills the fields, refuses a wrong shape and only then brings numbers
 * into range.
 */
#include "profile/DefaultSetting.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

namespace {

DefaultSetting ReadOrCreate() {
    std::error_code error;
    // The overload with an error code is used so that a file system error does not throw out of
    // the load.
    if (!std::filesystem::exists(Engine::SettingAsset::FileFor(DefaultSetting::Path), error)) {
        const DefaultSetting defaults = DefaultSetting::CreateAsset();
        Engine::Log::Warning("Setting asset " + std::string(DefaultSetting::Path) +
                             " is missing; the built-in defaults are used (a new player starts with " +
                             std::to_string(defaults.PlayerCoin) + " chips)");
        return defaults;
    }
    // The qualified name calls the template of SettingAsset, not this function again.
    return Engine::SettingAsset::ReadOrCreate<DefaultSetting>();
}

}  // namespace

const DefaultSetting* DefaultSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &ReadOrCreate);
}

DefaultSetting DefaultSetting::CreateAsset() {
    DefaultSetting asset;
    asset.PlayerCoin = 5000;
    asset.TotalLevel = 100;
    asset.NumberNeedWin = 3;
    asset.NumberDeck = 6;
    asset.AndroidLeaderboardTopCoinID = asset.IOSLeaderboardTopCoinID = "leaderboard_top_coin";
    asset.AndroidLeaderboardTopLevelID = asset.IOSLeaderboardTopLevelID = "leaderboard_top_level";
    return asset;
}

std::optional<DefaultSetting> DefaultSetting::FromJson(const nlohmann::json& json) {
    // A field the file leaves out is 0 (or empty), as it always was: only a missing or broken
    // file falls back to the built-in defaults.
    DefaultSetting asset;
    Engine::AssetFields fields(json, std::string(Path));
    fields.Read("PlayerCoin", asset.PlayerCoin);
    fields.Read("TotalLevel", asset.TotalLevel);
    fields.Read("NumberNeedWin", asset.NumberNeedWin);
    fields.Read("SFX", asset.SFX);
    fields.Read("BGM", asset.BGM);
    fields.Read("NumberDeck", asset.NumberDeck);
    fields.Read("AndroidLeaderboardTopCoinID", asset.AndroidLeaderboardTopCoinID);
    fields.Read("AndroidLeaderboardTopLevelID", asset.AndroidLeaderboardTopLevelID);
    fields.Read("IOSLeaderboardTopCoinID", asset.IOSLeaderboardTopCoinID);
    fields.Read("IOSLeaderboardTopLevelID", asset.IOSLeaderboardTopLevelID);
    if (!fields.OkOrLogged()) return std::nullopt;
    // The ranges are applied after the shape is accepted, so a refused file is not also corrected.
    // A NumberDeck left out is 0 here and becomes 1 deck, not the 6 of CreateAsset; 100 decks
    // become 64.
    Engine::AssetFields::AtLeast(Path, "PlayerCoin", asset.PlayerCoin, 0);
    Engine::AssetFields::AtLeast(Path, "TotalLevel", asset.TotalLevel, 0);
    Engine::AssetFields::AtLeast(Path, "NumberNeedWin", asset.NumberNeedWin, 0);
    Engine::AssetFields::Within(Path, "NumberDeck", asset.NumberDeck, 1, MaxNumberDeck);
    return asset;
}
