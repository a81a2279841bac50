#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The persisted lifetime statistics, saved as one MS-NRBF object of class "StatisticData".
struct StatisticData {
    std::int64_t TotalTime = 0;  // seconds at the table
    std::int32_t TotalWin = 0;
    std::int32_t TotalLose = 0;
    std::int32_t TotalPush = 0;
    std::int32_t NumberBlackJack = 0;
    std::int32_t NumberBusts = 0;
    std::int64_t HighestBet = 0;   // largest main bet of a round, in chips
    std::int64_t HighestGain = 0;  // largest return of a round, in chips

    void Serialize(std::vector<std::uint8_t>& out) const;
    // Throws Engine::Nrbf::NrbfError on anything but a well-formed "StatisticData".
    static StatisticData Deserialize(std::span<const std::uint8_t> bytes);
    // Throws ImpossibleRecord naming the first value below 0: every one starts at 0 and only
    // grows.
    void CheckPossible() const;

    bool operator==(const StatisticData&) const = default;
};
