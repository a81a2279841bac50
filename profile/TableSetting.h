#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/TableSettingData.h"

struct ChipSetting;

// The quick-play table and the tables of the table list, in display order.
struct TableSetting {
    static constexpr std::string_view Path = "GameSetting/TableSetting";

    TableSettingData QuickPlayTable;
    std::vector<TableSettingData> TableSettingDatas;

    // Cached for the process; never null.
    static const TableSetting* LoadAsset();
    static TableSetting CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape. Checked against the chip
    // setting's denominations (`ChipSetting::LoadAsset`): see `Repair`.
    static std::optional<TableSetting> FromJson(const nlohmann::json& json);
    // Makes every table safe to play, with one log line per change: a `Bet` value that
    // matches no chip is left out; a table left with no `Bet` value offers the smallest
    // chip (or keeps an empty list when there are no chips at all).
    void Repair(const ChipSetting& chips);

    bool operator==(const TableSetting&) const = default;
};
