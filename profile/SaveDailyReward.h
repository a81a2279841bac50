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
    // The years a day may fall in: the clock's time points count nanoseconds in 64 bits, which
    // reach from 1677 to 2262, and `FormatDay` writes four digits.
    static constexpr int FirstYear = 1970;
    static constexpr int LastYear = 2200;

    std::string StartDay;         // start of the run's current day, UTC, as `FormatDay` writes it
    std::int32_t IndexDay = 0;    // zero-based day of the run
    bool AllowGetReward = false;  // the current day's reward has not been taken

    void Serialize(std::vector<std::uint8_t>& out) const;
    // Throws Engine::Nrbf::NrbfError on anything but a well-formed "SaveDailyReward". A null
    // `StartDay` is refused too: the run could not be placed in time.
    static SaveDailyReward Deserialize(std::span<const std::uint8_t> bytes);
    // Throws ImpossibleRecord for a `StartDay` that `ParseDay` refuses (the run cannot be
    // placed in time) or a day of the run below 0.
    void CheckPossible() const;
    // A day of the run past the last of `days` days (the reward list) becomes the last one, and
    // so counts no further; true when it changed.
    bool ClampDay(std::size_t days);

    // `StartDay`'s text form: "MM/dd/yyyy HH:mm:ss", UTC, whole seconds.
    static std::string FormatDay(std::chrono::system_clock::time_point time);
    // Parses what `FormatDay` writes; none for any other text, an impossible date, or a year
    // outside `FirstYear` to `LastYear`.
    static std::optional<std::chrono::system_clock::time_point> ParseDay(std::string_view text);

    bool operator==(const SaveDailyReward&) const = default;
};
