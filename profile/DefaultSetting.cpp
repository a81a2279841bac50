#include "profile/DefaultSetting.h"

#include <nlohmann/json.hpp>

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

const DefaultSetting* DefaultSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<DefaultSetting>);
}

std::optional<DefaultSetting> DefaultSetting::FromJson(const nlohmann::json& json) {
    DefaultSetting asset = CreateAsset();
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
    Engine::AssetFields::AtLeast(Path, "PlayerCoin", asset.PlayerCoin, 0);
    Engine::AssetFields::AtLeast(Path, "TotalLevel", asset.TotalLevel, 0);
    Engine::AssetFields::AtLeast(Path, "NumberNeedWin", asset.NumberNeedWin, 0);
    Engine::AssetFields::Within(Path, "NumberDeck", asset.NumberDeck, 1, MaxNumberDeck);
    return asset;
}
