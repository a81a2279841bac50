/*
 * Turns the chip setting's JSON into a list of chips with positive, distinct values, kept in the
 * order they were read. FromJson reads the whole list first and then filters it, using Find to
 * spot repeated values.
 */
#include "profile/ChipSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

namespace {

void ReadChip(Engine::AssetFields& fields, ChipSettingData& chip) {
    fields.Read("Icon", chip.Icon);
    fields.Read("Coin", chip.Coin);
}

}  // namespace

const ChipSetting* ChipSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<ChipSetting>);
}

std::optional<ChipSetting> ChipSetting::FromJson(const nlohmann::json& json) {
    ChipSetting asset = CreateAsset();
    Engine::AssetFields fields(json, std::string(Path));
    fields.ReadList("ChipSettingDatas", asset.ChipSettingDatas, &ReadChip);
    if (!fields.OkOrLogged()) return std::nullopt;
    // A chip worth nothing would never leave the tray's balance check, and a second chip of
    // the same value could never be named by a table.
    std::vector<ChipSettingData> kept;
    // Find returns the first chip of a value, so a chip at another address than that result is a
    // repeat. This needs the loop to take chips by reference and the list to stay whole until the
    // loop ends. Values 5, 0, 10, 5 leave 5 and 10.
    for (const auto& chip : asset.ChipSettingDatas) {
        if (chip.Coin <= 0) {
            Engine::Log::Error("Setting asset " + std::string(Path) + ": a chip of value " +
                               std::to_string(chip.Coin) + " is left out");
        } else if (asset.Find(chip.Coin) != &chip) {
            Engine::Log::Error("Setting asset " + std::string(Path) + ": a second chip of value " +
                               std::to_string(chip.Coin) + " is left out");
        } else {
            kept.push_back(chip);
        }
    }
    asset.ChipSettingDatas = std::move(kept);
    return asset;
}

const ChipSettingData* ChipSetting::Find(std::int64_t coin) const {
    for (const auto& chip : ChipSettingDatas) {
        if (chip.Coin == coin) return &chip;
    }
    return nullptr;
}
