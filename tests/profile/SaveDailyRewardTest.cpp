/*
 * Checks the daily reward record on its own, without a game or a data folder: its bytes survive
 * writing and reading, a record without a start day is refused, and days have one strict text
 * form.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfWriter.h"
#include "profile/SaveDailyReward.h"

using namespace std::chrono;

TEST(SaveDailyReward, RoundTripsThroughItsFileFormat) {
    const SaveDailyReward record{"12/31/2023 23:59:58", 6, true};
    std::vector<std::uint8_t> bytes;
    record.Serialize(bytes);
    EXPECT_EQ(SaveDailyReward::Deserialize(bytes), record);
    bytes.insert(bytes.end(), 20, 0x41);  // the tail of a longer earlier record
    EXPECT_EQ(SaveDailyReward::Deserialize(bytes), record);
}

TEST(SaveDailyReward, RefusesANullStartDay) {
    std::vector<std::uint8_t> bytes;
    // Written by hand without StartDay, which Serialize of a real record would include.
    Engine::Nrbf::NrbfWriter::WriteClass(bytes, "Lib", "SaveDailyReward",
                                         {{"IndexDay", 1}, {"AllowGetReward", true}});
    EXPECT_THROW(SaveDailyReward::Deserialize(bytes), Engine::Nrbf::NrbfError) << "a missing member";
}

TEST(SaveDailyReward, DaysAreWrittenAndReadInOneForm) {
    const sys_seconds time = sys_days(year(2024) / 2 / 29) + hours(7) + minutes(5) + seconds(9);
    // The 900 milliseconds are cut off, not rounded up to second 10.
    EXPECT_EQ(SaveDailyReward::FormatDay(time + milliseconds(900)), "02/29/2024 07:05:09") << "whole seconds";
    EXPECT_EQ(SaveDailyReward::ParseDay("02/29/2024 07:05:09"), time);
    // Near misses, among them a day February lacks, another field order, hour 24, missing seconds,
    // a trailing letter and a hex digit; each gives no value instead of a guessed day.
    for (const char* bad : {"", "02/30/2024 07:05:09", "2024-02-29 07:05:09", "02/29/2024 24:00:00",
                            "02/29/2024 07:05", "02/29/2024 07:05:09Z", "0a/29/2024 07:05:09"}) {
        EXPECT_EQ(SaveDailyReward::ParseDay(bad), std::nullopt) << bad;
    }
}
