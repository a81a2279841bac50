/*
 * Stores the daily-reward state as NRBF bytes and converts its day between a clock time and
 * fixed-width text. Deserialize checks only the record's form; CheckPossible then tests the
 * values, using ParseDay to judge StartDay. ClampDay is separate because it needs the length of
 * the reward list, which the record does not hold.
 */
#include "profile/SaveDailyReward.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "profile/ImpossibleRecord.h"
#include "profile/SaveRecord.h"

using Engine::Nrbf::NrbfError;
using Engine::Nrbf::NrbfReader;
using Engine::Nrbf::NrbfWriter;

void SaveDailyReward::Serialize(std::vector<std::uint8_t>& out) const {
    NrbfWriter::WriteClass(out, SaveRecordLibrary, "SaveDailyReward",
                           {{"StartDay", std::string_view(StartDay)},
                            {"IndexDay", IndexDay},
                            {"AllowGetReward", AllowGetReward}});
}

SaveDailyReward SaveDailyReward::Deserialize(std::span<const std::uint8_t> bytes) {
    const auto record = NrbfReader::ReadClass(bytes, "SaveDailyReward");
    auto startDay = record.GetString("StartDay");
    if (!startDay) throw NrbfError("the SaveDailyReward record has no StartDay");
    return {std::move(*startDay), record.GetInt32("IndexDay"), record.GetBoolean("AllowGetReward")};
}

void SaveDailyReward::CheckPossible() const {
    if (!ParseDay(StartDay))
        throw ImpossibleRecord("StartDay \"" + StartDay +
                               "\" is not a day this game writes (MM/dd/yyyy HH:mm:ss, in the years " +
                               std::to_string(FirstYear) + " to " + std::to_string(LastYear) + ")");
    if (IndexDay < 0) throw ImpossibleRecord("IndexDay is negative (" + std::to_string(IndexDay) + ")");
}

bool SaveDailyReward::ClampDay(std::size_t days) {
    // 7 days give 6, and 0 days count as one and give 0. The cap at INT32_MAX comes before the
    // cast, so a huge count cannot overflow the 32-bit index.
    const auto lastDay =
        static_cast<std::int32_t>(std::min<std::size_t>(std::max<std::size_t>(days, 1), INT32_MAX) - 1);
    if (IndexDay <= lastDay) return false;
    IndexDay = lastDay;
    return true;
}

std::string SaveDailyReward::FormatDay(std::chrono::system_clock::time_point time) {
    // The text holds whole seconds, so a time with a fraction does not come back from ParseDay
    // unchanged.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%m/%d/%Y %H:%M:%S", &utc);
    return text;
}

std::optional<std::chrono::system_clock::time_point> SaveDailyReward::ParseDay(std::string_view text) {
    using namespace std::chrono;
    // Exactly "MM/dd/yyyy HH:mm:ss": every character is checked, so no other form slips by.
    static constexpr std::string_view shape = "00/00/0000 00:00:00";
    // Equal length keeps the indexing in the loop below within the text.
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape stands for any digit; the slashes, colons and space must match
        // exactly.
        if (shape[i] == '0' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    // Relies on the shape check: with digits only, and four at most, the value can be neither
    // negative nor too large for an int.
    auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int yearNumber = number(6, 4);
    if (yearNumber < FirstYear || yearNumber > LastYear) return std::nullopt;
    const year_month_day date{year(yearNumber), month(static_cast<unsigned>(number(0, 2))),
                              day(static_cast<unsigned>(number(3, 2)))};
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // ok() refuses month 13 or a 30th of February. The time needs upper bounds only, and a leap
    // second written as 60 is refused.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}
