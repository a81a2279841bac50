#include "profile/DefaultSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "profile/AssetFields.h"
#include "profile/SettingAsset.h"

namespace {

template <typename Number>
void AtLeast(Number& value, Number minimum, std::string_view field) {
    if (value >= minimum) return;
    Engine::Log::Error("Setting asset " + std::string(DefaultSetting::Path) + ": " + std::string(field) +
                       " is " + std::to_string(value) + "; " + std::to_string(minimum) + " is used");
    value = minimum;
}

}  // namespace

const DefaultSetting* DefaultSetting::LoadAsset() {
    return SettingAsset::Load(Path, &SettingAsset::ReadOrCreate<DefaultSetting>);
}

std::optional<DefaultSetting> DefaultSetting::FromJson(const nlohmann::json& json) {
    DefaultSetting asset = CreateAsset();
    AssetFields fields(json, std::string(Path));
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
    if (!fields.Ok()) {
        Engine::Log::Error("Setting asset " + std::string(Path) + ": " + fields.Problem() +
                           "; its defaults are used");
        return std::nullopt;
    }
    AtLeast<std::int64_t>(asset.PlayerCoin, 0, "PlayerCoin");
    AtLeast<std::int32_t>(asset.TotalLevel, 0, "TotalLevel");
    AtLeast<std::int32_t>(asset.NumberNeedWin, 0, "NumberNeedWin");
    AtLeast<std::int32_t>(asset.NumberDeck, 1, "NumberDeck");
    return asset;
}
