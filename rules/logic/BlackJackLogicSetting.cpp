#include "rules/logic/BlackJackLogicSetting.h"

#include <nlohmann/json.hpp>
#include <string>

#include "profile/AssetFields.h"
#include "profile/SettingAsset.h"

const BlackJackLogicSetting* BlackJackLogicSetting::LoadAsset() {
    return SettingAsset::Load<BlackJackLogicSetting>(Path,
                                                     &SettingAsset::ReadOrCreate<BlackJackLogicSetting>);
}

std::optional<BlackJackLogicSetting> BlackJackLogicSetting::FromJson(const nlohmann::json& json) {
    BlackJackLogicSetting setting = CreateAsset();
    AssetFields fields(json, std::string(Path));
    fields.Read("PercentDealerWin", setting.PercentDealerWin);
    fields.Read("PercentNormalGame", setting.PercentNormalGame);
    fields.Read("PercentPlayerWin", setting.PercentPlayerWin);
    if (!fields.OkOrLogged()) return std::nullopt;
    return setting;
}
