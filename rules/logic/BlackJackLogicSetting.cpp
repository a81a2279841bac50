/*
 * Loads the outcome weights from their JSON asset, starting from the defaults and overwriting them
 * field by field.
 */
#include "rules/logic/BlackJackLogicSetting.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

const BlackJackLogicSetting* BlackJackLogicSetting::LoadAsset() {
    return Engine::SettingAsset::Load<BlackJackLogicSetting>(
        Path, &Engine::SettingAsset::ReadOrCreate<BlackJackLogicSetting>);
}

std::optional<BlackJackLogicSetting> BlackJackLogicSetting::FromJson(const nlohmann::json& json) {
    BlackJackLogicSetting setting = CreateAsset();
    Engine::AssetFields fields(json, std::string(Path));
    fields.Read("PercentDealerWin", setting.PercentDealerWin);
    fields.Read("PercentNormalGame", setting.PercentNormalGame);
    fields.Read("PercentPlayerWin", setting.PercentPlayerWin);
    // Checked once after the three reads, so one bad field rejects the whole setting and a
    // half-read one is never returned.
    if (!fields.OkOrLogged()) return std::nullopt;
    return setting;
}
