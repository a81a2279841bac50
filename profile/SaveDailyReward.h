#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The persisted state of the daily-reward run, saved as one MS-NRBF object of class
// "SaveDailyReward" in "/DailyRewardData.dat".
struct SaveDailyReward {
    static constexpr std::string_view FileName = "/DailyRewardData.dat";

    std::string StartDay;         // start of the run's current day, UTC, as `FormatDay` writes it
    std::int32_t IndexDay = 0;    // zero-based day of the run
    bool AllowGetReward = false;  // the current day's reward has not been taken

    void Serialize(std::vector<std::uint8_t>& out) const;
    // Throws Engine::Nrbf::NrbfError on anything but a well-formed "SaveDailyReward". A null
    // `StartDay` is refused too: the run could not be placed in time.
    static SaveDailyReward Deserialize(std::span<const std::uint8_t> bytes);

    // `StartDay`'s text form: "MM/dd/yyyy HH:mm:ss", UTC, whole seconds.
    static std::string FormatDay(std::chrono::system_clock::time_point time);
    // Parses what `FormatDay` writes; none for any other text or an impossible date.
    static std::optional<std::chrono::system_clock::time_point> ParseDay(std::string_view text);

    bool operator==(const SaveDailyReward&) const = default;
};
