/*
 * Plays sequences of application starts against DailyReward under a set clock and time zone, and
 * compares what a start shows with a table. The record travels through a MemoryDataFolder: a start
 * loads it, receives its model, is saved, may claim, and is saved again. Nothing but that folder
 * carries state from one start to the next, so the table also covers what the record keeps on
 * disk. A second test pins the stored JSON, the binary form of local dates, and the refusal of a
 * record holding a bad date.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/data/player/DailyReward.h"
#include "framework/data/player/DailyRewardConfig.h"
#include "framework/data/player/LocalBinaryDate.h"
#include "tests/framework_data/DataFixture.h"
#include "tests/framework_data/ProfileFixture.h"

using namespace DataTests;
using namespace std::chrono;
using TarnFramework::Player::DailyReward::DailyReward;
using TarnFramework::Player::DailyReward::DailyRewardConfig;
using TarnFramework::Player::DailyReward::DailyRewardModel;
using TarnFramework::Player::DailyReward::LocalBinaryDate;

namespace {

// A text without five numbers fails the expectation but does not stop the test: the fields not
// read stay zero and a date is still built from them. The result is wall-clock time with no zone
// attached, so the caller has to take the offset away to get an instant.
local_seconds Local(const char* text) {
    int y = 0, m = 0, d = 0, hh = 0, mm = 0;
    EXPECT_EQ(std::sscanf(text, "%d-%d-%d %d:%d", &y, &m, &d, &hh, &mm), 5) << text;
    return local_days(year(y) / m / d) + hours(hh) + minutes(mm);
}

DailyRewardModel Model(std::int32_t days, bool reset, std::vector<float> perDay) {
    DailyRewardModel model;
    model.TotalDayForReward = days;
    model.MissOneDayReset = reset;
    model.Reward = 5.0f;
    // Read before the move below, which may leave perDay empty. An empty list therefore switches
    // the per-day rewards off and leaves the flat 5 in force, as in the case "one reward when not
    // per day".
    model.EnableRewardPerDay = !perDay.empty();
    model.RewardPerDay = std::move(perDay);
    return model;
}

struct Start {
    const char* local;  // the local date and time of the start
    bool claim;         // the player takes the reward shown
    bool due;           // what the start shows before any claim
    float reward;
    std::int32_t day;
};

struct Calendar {
    const char* name;
    DailyRewardModel model;
    int utcOffsetHours;
    std::vector<Start> starts;
};

}  // namespace

// Each start is a new process: the record is read from the store, the configuration taken, and
// the record saved after the check and after a claim.
TEST(DailyReward, FollowsTheLocalCalendar) {
    // The list is shorter than the seven days on purpose: from the second claim on, the day stays
    // at 1 and the reward at 20, the last entry, which the three-claim case walks through.
    const auto week = Model(7, false, {10, 20});
    const auto run = Model(7, true, {10, 20, 30});
    // A start reads as local time, claim, due, reward, day, where the day is an index into the
    // list from 0. In the skipped day with reset, claims on 1 and 2 March give 10 and 20; nothing
    // is opened on 3 March, so 4 March is back at 10 and day 0. Without reset the same gap just
    // goes on to 20. With a three-day period first opened on 1 March, the evening of 3 March still
    // pays and midnight of 4 March does not.
    const Calendar calendars[] = {
        {"first start", week, 0, {{"2025-03-01 09:00", true, true, 10, 0}}},
        {"same day",
         week,
         0,
         {{"2025-03-01 09:00", true, true, 10, 0}, {"2025-03-01 23:59", false, false, 0, 1}}},
        {"next day",
         week,
         0,
         {{"2025-03-01 09:00", true, true, 10, 0}, {"2025-03-02 00:01", true, true, 20, 1}}},
        {"a skipped day, no reset",
         week,
         0,
         {{"2025-03-01 09:00", true, true, 10, 0}, {"2025-03-03 09:00", true, true, 20, 1}}},
        {"a skipped day with reset starts a new run",
         run,
         0,
         {{"2025-03-01 09:00", true, true, 10, 0},
          {"2025-03-02 09:00", true, true, 20, 1},
          {"2025-03-04 09:00", true, true, 10, 0},
          {"2025-03-05 09:00", false, true, 20, 1}}},
        {"the same day with reset changes nothing",
         run,
         0,
         {{"2025-03-01 09:00", true, true, 10, 0},
          {"2025-03-01 20:00", false, false, 0, 1},
          {"2025-03-02 09:00", false, true, 20, 1}}},
        {"the year boundary is the next day",
         run,
         0,
         {{"2025-12-31 22:00", true, true, 10, 0}, {"2026-01-01 08:00", false, true, 20, 1}}},
        {"1 January of a later year is no next day",
         run,
         0,
         {{"2025-05-01 09:00", true, true, 10, 0}, {"2027-01-01 09:00", false, true, 10, 0}}},
        {"the period over",
         Model(3, false, {10}),
         0,
         {{"2025-03-01 09:00", true, true, 10, 0},
          {"2025-03-03 23:00", true, true, 10, 0},
          {"2025-03-04 00:00", false, false, 0, 0}}},
        {"the clock set back",
         week,
         0,
         {{"2025-03-05 09:00", true, true, 10, 0},
          {"2025-03-04 09:00", false, false, 0, 1},
          {"2025-03-05 20:00", false, false, 0, 1},
          {"2025-03-06 09:00", false, true, 20, 1}}},
        {"three claims over a two-entry list",
         week,
         0,
         {{"2025-03-01 09:00", true, true, 10, 0},
          {"2025-03-02 09:00", true, true, 20, 1},
          {"2025-03-03 09:00", true, true, 20, 1},
          {"2025-03-04 09:00", false, true, 20, 1}}},
        {"a restart before claiming",
         week,
         0,
         {{"2025-03-01 09:00", false, true, 10, 0},
          {"2025-03-01 10:00", false, true, 10, 0},
          {"2025-03-02 10:00", true, true, 10, 0},
          {"2025-03-02 11:00", false, true, 20, 1},
          {"2025-03-02 12:00", false, true, 20, 1}}},
        {"one reward when not per day",
         Model(7, false, {}),
         0,
         {{"2025-03-01 09:00", true, true, 5, 0}, {"2025-03-02 09:00", true, true, 5, 0}}},
        {"switched off", Model(0, false, {10}), 0, {{"2025-03-01 09:00", false, false, 0, 0}}},
        // 23:00 and 07:00 the next morning at UTC+10 fall on one UTC day.
        {"local days, not UTC days",
         week,
         10,
         {{"2025-03-01 23:00", true, true, 10, 0}, {"2025-03-02 07:00", false, true, 20, 1}}},
    };
    for (const Calendar& calendar : calendars) {
        SCOPED_TRACE(calendar.name);
        // POSIX zone texts count hours west of Greenwich, hence the minus: an offset of 10 gives
        // "XXX-10", which is UTC+10.
        const ScopedZone zone(("XXX" + std::to_string(-calendar.utcOffsetHours)).c_str());
        ScopedClock clock(sys_seconds{});
        // Made once per calendar and handed to every store below, so the record outlives the store
        // that wrote it.
        auto folder = std::make_shared<Engine::MemoryDataFolder>();
        std::int64_t sessions = 0;
        for (const Start& start : calendar.starts) {
            SCOPED_TRACE(start.local);
            // Local time minus the offset is the UTC instant. At UTC+10, 23:00 on 1 March becomes
            // 13:00 UTC and 07:00 on 2 March becomes 21:00 UTC, still 1 March, so code that
            // counted UTC days would miss the second reward.
            clock.Set(sys_seconds(Local(start.local).time_since_epoch() - hours(calendar.utcOffsetHours)));
            auto store = MakeStore(folder);
            auto daily = store->Load<DailyReward>();
            // The first start of a calendar finds an empty folder, and the load gives null.
            if (daily == nullptr) daily = std::make_shared<DailyReward>();
            daily->SetModel(calendar.model);
            // The expectations below need the model set above to survive this call, so the path
            // must not name a configuration that exists.
            daily->LoadConfig("GameSetting/NoSuchConfig");
            // Saved before the claim, so that a start without one also leaves its mark for the
            // next.
            ASSERT_TRUE(store->Save(daily));
            // The count goes up by one per start, whether or not the day changed or a reward was
            // due.
            EXPECT_EQ(daily->CurrentSession(), ++sessions);
            EXPECT_EQ(daily->HasReward(), start.due);
            EXPECT_EQ(daily->Reward(), start.reward);
            EXPECT_EQ(daily->DayOfReward(), start.day);
            if (start.claim) {
                EXPECT_TRUE(daily->Claim());
                EXPECT_EQ(daily->Reward(), 0.0f);
                // Without this second save the next start would read the record as it was before
                // the claim and offer the same reward again.
                ASSERT_TRUE(store->Save(daily));
            }
        }
    }
}

// Uses the configuration at DefaultPath instead of a model of its own, then looks at the file
// behind the store.
TEST(DailyReward, StoresItsStateNotItsConfiguration) {
    const ScopedZone zone("UTC0");
    ScopedClock clock(sys_days(year(2025) / 3 / 1) + hours(9));
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    auto daily = std::make_shared<DailyReward>();
    daily->LoadConfig(DailyRewardConfig::DefaultPath);
    EXPECT_EQ(daily->Model().TotalDayForReward, 7);
    EXPECT_TRUE(daily->HasReward());
    EXPECT_EQ(daily->Reward(), daily->Model().RewardPerDay.at(0));
    ASSERT_TRUE(MakeStore(folder)->Save(daily));
    // The number in the name is the class key of "DailyReward", which GameDatabaseTest.cpp pins as
    // well; 0_0_0 is the version part.
    const auto json = nlohmann::json::parse(Text(*folder->Find("/GameDatabase/file_-69038228_v_0_0_0")));
    const std::int64_t march = LocalBinaryDate::ToBinary(Local("2025-03-01 09:00"));
    // The whole object is compared, so a configuration value slipping into ToJson fails here just
    // as a missing field would.
    EXPECT_EQ(json, (nlohmann::json{{"_lastOpen", march},
                                    {"_firstOpen", march},
                                    {"_dayOfReward", 0},
                                    {"session", 1},
                                    {"_hasReward", true}}));
    EXPECT_EQ(LocalBinaryDate::FromBinary(march), Local("2025-03-01 09:00"));
    // The cast matters: shifting the negative signed value would copy the sign down and give -1,
    // not 1.
    EXPECT_EQ(static_cast<std::uint64_t>(march) >> 63, 1u) << "marked local";

    // A date that is no local date makes the record damaged.
    folder->Put("/GameDatabase/file_-69038228_v_0_0_0", TestSupport::Bytes(R"({"_lastOpen": 12})"));
    std::string error;
    // With a backup left beside the damaged file, the load could fall back on it and return a
    // record instead of null.
    ASSERT_TRUE(folder->Remove("/GameDatabase/file_-69038228_v_0_0_0.bak", error));
    EXPECT_EQ(MakeStore(folder)->Load<DailyReward>(), nullptr);
}
