#pragma once

#include <cstdint>
#include <string>

// One chip denomination.
struct ChipSettingData {
    std::string Icon;       // resource path of the chip's picture (a sprite)
    std::int64_t Coin = 0;  // the chip's value in chips; tables name their chips by it

    bool operator==(const ChipSettingData&) const = default;
};
