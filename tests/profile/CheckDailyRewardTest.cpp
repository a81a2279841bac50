/*
 * Runs the daily reward against a save file in a temporary folder and a clock the tests move, to
 * show how the day of the run advances, when the run restarts and what reaches the disk. StartGame
 * builds a checker and loads its record. Check then brings the record up to the current time, and
 * GetReward takes what is due or returns -1. Some tests look at the amounts paid, others read the
 * file back to see the start time, the day index and whether a reward may still be taken.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/core/Clock.h"
#include "profile/CheckDailyReward.h"
#include "tests/profile/ProfileFixture.h"

using namespace std::chrono;

namespace {

// The evening hour separates days of the run from calendar dates: 23 hours later is 19:15 on the
// next date, but still the first day of the run.
const sys_seconds kFirstVisit = sys_days(year(2025) / 12 / 30) + hours(20) + minutes(15);

// Rewards 100, 200, 300 and a clock the test moves; each checker is one run of the game.
class DailyRewardTest : public ::testing::Test {
protected:
    DailyRewardTest() {
        assets.Write("DailyRewardSetting", R"({"Rewards": [100, 200, 300]})");
        // The source reads now at each call, so a checker that already exists sees the clock move
        // as soon as a test changes it.
        Engine::Clock::SetSource([this] { return Engine::Clock::TimePoint(now); });
    }
    // The source captures this fixture, so it is removed before the fixture's members are
    // destroyed.
    ~DailyRewardTest() override { Engine::Clock::SetSource({}); }

    // Loads the record but does not call Check, so a test can look at the loaded state before the
    // elapsed time is applied to it.
    std::unique_ptr<CheckDailyReward> StartGame() {
        auto checker =
            std::make_unique<CheckDailyReward>(std::make_shared<Engine::FileDataFolder>(DataPath()));
        checker->Load();
        return checker;
    }
    // What a screen does on arrival or on regaining focus.
    static std::int64_t Visit(CheckDailyReward& checker) {
        checker.Check();
        return checker.GetReward();
    }
    std::filesystem::path DataPath() const { return temp.Path() / "data"; }
    std::filesystem::path SaveFile() const { return DataPath() / "DailyRewardData.dat"; }
    SaveDailyReward OnDisk() const {
        std::ifstream in(SaveFile(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return SaveDailyReward::Deserialize(bytes);
    }

    TestSupport::TempFolder temp;
    // Declared after temp because its path is taken from temp, and members are initialised in the
    // order of declaration.
    AssetsScope assets{temp.Path() / "assets"};
    sys_seconds now = kFirstVisit;
};

}  // namespace

TEST_F(DailyRewardTest, VisitsGiveTheRewardOfTheirDayOfTheRun) {
    struct Step {
        // Measured from the first visit and not from the previous step, so a smaller value than
        // the one before sets the clock back.
        hours sinceFirstVisit;
        std::int64_t reward;  // -1: nothing due
    };
    struct Case {
        const char* name;
        std::vector<Step> visits;
    };
    // Under 24 hours past the saved start nothing new is due, from 24 to under 48 the run moves on
    // one day, and from 48 it restarts. In the gap case the visit at +25 h moves the start to +24
    // h, so the visit at +75 h is 51 hours past it and pays 100 again.
    const Case cases[] = {
        {"three consecutive days, then the last reward stays",
         {{hours(0), 100}, {hours(25), 200}, {hours(49), 300}, {hours(73), 300}, {hours(97), 300}}},
        {"a second visit on the same day gets nothing",
         {{hours(0), 100}, {hours(23), -1}, {hours(24), 200}, {hours(47), -1}}},
        {"a gap of 50 hours starts the run again",
         {{hours(0), 100}, {hours(25), 200}, {hours(25 + 50), 100}}},
        // The day of the run stays aligned to the first visit: 47:59 after it is still day 2.
        {"days counted from the first visit, not the last",
         {{hours(0), 100}, {hours(47), 200}, {hours(48), 300}}},
        {"the clock set back within the day changes nothing", {{hours(0), 100}, {hours(-5), -1}}},
        {"the clock set back by two days gives nothing until the next day of the run",
         {{hours(0), 100},
          {hours(25), 200},
          {hours(-24), -1},
          {hours(0), -1},
          {hours(47), -1},
          {hours(49), 300}}},
        // Forward by two days cannot be told from a real absence; every start after that is
        // on a day the run has already seen.
        {"the clock moved back and forth by two days pays once",
         {{hours(0), 100},
          {hours(48), 100},
          {hours(0), -1},
          {hours(48), -1},
          {hours(0), -1},
          {hours(48), -1},
          {hours(73), 200}}},
        {"a visit a hundred years on starts the run again",
         {{hours(0), 100}, {hours(24 * 36525), 100}, {hours(24), -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each begins by deleting the saved record and putting the
        // clock back.
        std::filesystem::remove_all(DataPath());
        now = kFirstVisit;
        for (const Step& visit : c.visits) {
            now = kFirstVisit + visit.sinceFirstVisit;
            // A new checker per visit: every visit is a fresh start of the game, read from disk.
            auto checker = StartGame();
            EXPECT_EQ(Visit(*checker), visit.reward) << "at +" << visit.sinceFirstVisit.count() << " h";
        }
    }
}

TEST_F(DailyRewardTest, TheRunIsSavedWheneverItChanges) {
    auto checker = StartGame();
    // Load alone has written this record, before any call of Check: the run starts at the current
    // time with its first reward still to be taken.
    EXPECT_EQ(OnDisk(), (SaveDailyReward{"12/30/2025 20:15:00", 0, true})) << "created on the first start";
    EXPECT_EQ(Visit(*checker), 100);
    EXPECT_FALSE(OnDisk().AllowGetReward) << "taken and saved at once";

    // The visit falls at 02:15 on January 1, but the saved start moves by exactly 24 hours, to
    // 20:15 on December 31, which keeps the run aligned to the first visit.
    now += hours(30);
    checker->Check();
    EXPECT_EQ(OnDisk(), (SaveDailyReward{"12/31/2025 20:15:00", 1, true})) << "exactly one day later";
    EXPECT_EQ(checker->GetReward(), 200);
    EXPECT_EQ(checker->GetReward(), -1);

    // This is 90 hours after the first visit and 66 past the saved start, so a day was missed and
    // the run restarts at index 0.
    now += hours(60);
    checker->Check();
    EXPECT_EQ(OnDisk(), (SaveDailyReward{SaveDailyReward::FormatDay(now), 0, true})) << "restarted now";
}

// Each unusable record is kept aside, byte for byte, before the fresh run replaces it.
TEST_F(DailyRewardTest, AnUnusableRecordIsKeptAsideLoggedAndARunStartsAfresh) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* logged;
    };
    // Builds a function that writes a record through the normal Serialize, so that the values in
    // it are what makes it unusable and not the layout of the file. The record is captured by
    // value because the function runs long after this call has returned.
    auto record = [](SaveDailyReward reward) {
        return [reward](const std::filesystem::path& file) {
            std::vector<std::uint8_t> bytes;
            reward.Serialize(bytes);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        };
    };
    const Case cases[] = {
        {"a StartDay in another text form", record({"2025-12-29T08:00:00", 3, false}),
         "StartDay \"2025-12-29T08:00:00\""},
        {"a day that no calendar has", record({"02/30/2026 10:00:00", 3, false}),
         "StartDay \"02/30/2026 10:00:00\""},
        {"a year the clock cannot reach", record({"01/01/9999 00:00:00", 3, false}),
         "StartDay \"01/01/9999 00:00:00\""},
        {"a year before the clock's", record({"12/31/1969 23:59:59", 3, false}), "StartDay \"12/31/1969"},
        {"a negative day of the run", record({"12/30/2025 20:15:00", -1, false}), "IndexDay is negative"},
        {"a file that is no record at all",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << "not a record"; },
         "DailyRewardData.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directories(DataPath());
        c.spoil(SaveFile());
        std::ifstream spoiled(SaveFile(), std::ios::binary);
        // Read before the game starts, because loading replaces the file with a fresh record.
        const std::string before(std::istreambuf_iterator<char>(spoiled), {});
        // Capturing has to begin before StartGame, since the error is logged while the record
        // loads.
        TestSupport::LogCapture log;
        auto checker = StartGame();
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.logged));
        // Stays empty when no copy is found, which fails the comparison below because each spoiled
        // file has some content.
        std::string aside;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            // Only the beginning of the copy's name is fixed, so the folder is searched by prefix.
            if (!entry.path().filename().string().starts_with("DailyRewardData.dat.damaged-")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            aside = std::string(std::istreambuf_iterator<char>(in), {});
        }
        EXPECT_EQ(aside, before) << "kept aside before it is replaced";
        EXPECT_EQ(OnDisk(), (SaveDailyReward{"12/30/2025 20:15:00", 0, true})) << "the fresh run is saved";
        EXPECT_EQ(Visit(*checker), 100);
    }
}

TEST_F(DailyRewardTest, ADayOfTheRunPastTheListStaysAtTheLastDay) {
    std::filesystem::create_directories(DataPath());
    std::vector<std::uint8_t> bytes;
    // The index is the largest 32-bit value and the reward is marked as taken. Loading has to
    // bring the index down to 2, the last of the three rewards, and the next day must pay 300
    // without counting on from there.
    SaveDailyReward{SaveDailyReward::FormatDay(kFirstVisit), INT32_MAX, false}.Serialize(bytes);
    std::ofstream(SaveFile(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto checker = StartGame();
    EXPECT_EQ(checker->Record()->IndexDay, 2);
    now += hours(24);
    EXPECT_EQ(Visit(*checker), 300);
    EXPECT_EQ(checker->Record()->IndexDay, 2) << "the next day counts no further";
}

TEST_F(DailyRewardTest, NoRewardsConfiguredGivesNothing) {
    // Replaces the fixture's three rewards before StartGame, so the checker is built with an empty
    // list.
    assets.Write("DailyRewardSetting", R"({"Rewards": []})");
    auto checker = StartGame();
    EXPECT_EQ(Visit(*checker), -1);
    now += hours(24);
    EXPECT_EQ(Visit(*checker), -1) << "and a new day does not step outside the empty list";
    // Limiting the index to the list's size minus one would give -1 here. It has to stay at 0,
    // because a record with a negative IndexDay is refused on loading.
    EXPECT_EQ(checker->Record()->IndexDay, 0);
}
