/*
 * Loads the table settings from JSON and fits their chip offers to the chips that exist. FromJson
 * reads the fields first, gives up if the shape is wrong, and only then repairs each table against
 * the chip setting. Repairs change the loaded object only and are logged under the table's name.
 */
#include "profile/TableSetting.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"
#include "profile/ChipSetting.h"

namespace {

void ReadTable(Engine::AssetFields& fields, TableSettingData& table) {
    fields.Read("Min", table.Min);
    fields.Read("Max", table.Max);
    fields.Read("Bet", table.Bet);
    fields.Read("RewardCoin", table.RewardCoin);
    fields.Read("ContinueCoin", table.ContinueCoin);
}

void Report(const std::string& table, const std::string& problem) {
    Engine::Log::Error("Setting asset " + std::string(TableSetting::Path) + ": " + table + " " + problem);
}

void RepairTable(TableSettingData& table, const std::string& name, const ChipSetting& chips) {
    // Each unmatched entry is dropped and logged separately, duplicates included; the remaining
    // ones keep their tray order.
    std::erase_if(table.Bet, [&](std::int64_t value) {
        if (chips.Find(value) != nullptr) return false;
        Report(name, "offers a chip of value " + std::to_string(value) + " that no chip has; it is left out");
        return true;
    });
    // With chips 5 and 10, an offer of {5, 7} becomes {5} and stops here, while {7} becomes empty
    // and goes on to get {5}. Returning when there are no chips also keeps min_element from
    // yielding an end iterator that is dereferenced below.
    if (!table.Bet.empty() || chips.ChipSettingDatas.empty()) return;
    const auto smallest = std::min_element(chips.ChipSettingDatas.begin(), chips.ChipSettingDatas.end(),
                                           [](const auto& a, const auto& b) { return a.Coin < b.Coin; });
    table.Bet.push_back(smallest->Coin);
    Report(name, "offers no chip; it offers the smallest chip, " + std::to_string(smallest->Coin));
}

}  // namespace

const TableSetting* TableSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<TableSetting>);
}

std::optional<TableSetting> TableSetting::FromJson(const nlohmann::json& json) {
    TableSetting asset = CreateAsset();
    Engine::AssetFields fields(json, std::string(Path));
    fields.ReadObject("QuickPlayTable", asset.QuickPlayTable, &ReadTable);
    fields.ReadList("TableSettingDatas", asset.TableSettingDatas, &ReadTable);
    if (!fields.OkOrLogged()) return std::nullopt;
    asset.Repair(*ChipSetting::LoadAsset());
    return asset;
}

void TableSetting::Repair(const ChipSetting& chips) {
    RepairTable(QuickPlayTable, "QuickPlayTable", chips);
    for (std::size_t i = 0; i < TableSettingDatas.size(); ++i) {
        RepairTable(TableSettingDatas[i], "TableSettingDatas[" + std::to_string(i) + "]", chips);
    }
}
