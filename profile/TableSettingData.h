#pragma once

#include <cstdint>
#include <vector>

// One table. Amounts are in chips.
struct TableSettingData {
    std::int64_t Min = 0;                       // balance needed to sit at the table
    std::int64_t Max = 0;                       // shown as the table's maximum
    std::vector<std::int64_t> Bet{0, 0, 0, 0};  // chip values offered, in tray order
    std::int64_t RewardCoin = 0;                // granted for watching a rewarded video at this table
    std::int64_t ContinueCoin = 0;              // granted by the out-of-chips offer to go on at this table

    bool operator==(const TableSettingData&) const = default;
};
