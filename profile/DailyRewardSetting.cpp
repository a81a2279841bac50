/*
 * Turns the daily reward asset into a list and picks one day's reward from it. The list is checked
 * and repaired once, when the JSON is read, so the lookup by day only has to deal with an empty
 * list and an index outside it.
 */
#include "profile/DailyRewardSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

const DailyRewardSetting* DailyRewardSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<DailyRewardSetting>);
}

std::optional<DailyRewardSetting> DailyRewardSetting::FromJson(const nlohmann::json& json) {
    DailyRewardSetting asset = CreateAsset();
    Engine::AssetFields fields(json, std::string(Path));
    fields.Read("Rewards", asset.Rewards);
    if (!fields.OkOrLogged()) return std::nullopt;
    if (asset.Rewards.empty()) {
        Engine::Log::Error("Setting asset " + std::string(Path) +
                           ": Rewards is empty; no daily reward is given");
    }
    for (std::size_t i = 0; i < asset.Rewards.size(); ++i) {
        // A bad entry is zeroed rather than removed, so the later days keep their places: 100, -5,
        // 300 becomes 100, 0, 300.
        if (asset.Rewards[i] >= 0) continue;
        Engine::Log::Error("Setting asset " + std::string(Path) + ": Rewards[" + std::to_string(i) + "] is " +
                           std::to_string(asset.Rewards[i]) + "; 0 is used");
        asset.Rewards[i] = 0;
    }
    return asset;
}

std::int64_t DailyRewardSetting::RewardAt(std::int32_t indexDay) const {
    if (Rewards.empty()) return 0;
    if (indexDay < 0) return Rewards.front();
    // The cast needs the check for negatives above, as -1 would turn into a huge index. With three
    // rewards, day 5 gives min(5, 2) = 2, the last entry; the empty check keeps size() - 1 from
    // wrapping.
    return Rewards[std::min<std::size_t>(static_cast<std::size_t>(indexDay), Rewards.size() - 1)];
}
