// Values at the edges of what a record can hold, and records written by earlier builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "profile/CheckDailyReward.h"
#include "profile/SaveDailyReward.h"
#include "tests/profile/ProfileFixture.h"

using Engine::LogLevel;

namespace {

// Gives a record in the form it has on disk, for any type with a Serialize that fills a byte
// vector.
template <typename Record>
std::vector<std::uint8_t> Bytes(const Record& record) {
    std::vector<std::uint8_t> bytes;
    record.Serialize(bytes);
    return bytes;
}

// Searches the raw bytes, so a name is found wherever it lies in the binary record. Meant for
// ASCII text: where char is signed, a character above 0x7F is negative and never equals the
// unsigned byte.
bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// These files are the reference copies in the source tree. The test copies them into its data
// folder and lets the game save there, so they stay unchanged.
std::filesystem::path OldSave(const char* name) {
    return std::filesystem::path(BJ_SOURCE_DIR) / "tests" / "profile" / "old-saves" / name;
}

}  // namespace

// The small game has 5 levels: a record past them (a build with more levels, or a bit gone
// bad) plays the last level, and keeps its balance.
TEST_F(ProfileTest, ALevelPastTheLevelListIsBroughtToTheLastLevel) {
    // Pairs of stored and played level. With 5 levels the last index is 4, so 4 is kept, and 5,
    // the first value past the list, already becomes 4.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0}, {4, 4}, {5, 4}, {107374183, 4}, {std::numeric_limits<std::int32_t>::max(), 4}};
    for (const auto& [stored, played] : cases) {
        SCOPED_TRACE(stored);
        std::filesystem::remove_all(DataPath());
        WriteFile(FileAt(GameDataManager::PlayerFileName), Bytes(PlayerData{2500, stored}));
        // Must exist before StartGame, because the warning is logged while the record loads.
        TestSupport::LogCapture log;
        auto game = StartGame();
        EXPECT_EQ(game->Player(), (PlayerData{2500, played}));
        // The warning has to appear exactly when the level was changed: 4 gives none, 5 gives one.
        EXPECT_EQ(log.Has(LogLevel::Warning, "past the last of 5 levels; level 4 is played"),
                  stored != played);
    }
}

// One step past the largest value would overflow, and a count that turned negative would make the
// whole record count as damaged at the next start.
TEST_F(ProfileTest, CountersAtTheirLargestValueStayThere) {
    constexpr auto max32 = std::numeric_limits<std::int32_t>::max();
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::function<void(GameDataManager&)> log;
        // Returns 64 bits so that the play time and the 32-bit counts fit one table without loss.
        std::function<std::int64_t(const StatisticData&)> counter;
    };
    const Case cases[] = {
        {"TotalTime", &GameDataManager::LogTime, [](const StatisticData& s) { return s.TotalTime; }},
        {"TotalWin", &GameDataManager::LogWin, [](const StatisticData& s) { return s.TotalWin; }},
        {"TotalLose", &GameDataManager::LogLose, [](const StatisticData& s) { return s.TotalLose; }},
        {"TotalPush", &GameDataManager::LogPush, [](const StatisticData& s) { return s.TotalPush; }},
        {"NumberBlackJack", &GameDataManager::LogNumberBlackJack,
         [](const StatisticData& s) { return s.NumberBlackJack; }},
        {"NumberBusts", &GameDataManager::LogBust, [](const StatisticData& s) { return s.NumberBusts; }},
    };
    // The time and the last two values are 64-bit and the five counts between them 32-bit, so each
    // field starts at the limit of its own type.
    WriteFile(FileAt(GameDataManager::StatisticFileName),
              Bytes(StatisticData{max64, max32, max32, max32, max32, max32, max64, max64}));
    auto game = StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t before = c.counter(game->Statistic());
        c.log(*game);
        c.log(*game);
        EXPECT_EQ(c.counter(game->Statistic()), before);
    }
    ASSERT_TRUE(game->SaveStatisticData());
    // A second game reads the file just saved, which shows that the checks on loading accept the
    // largest values too.
    EXPECT_EQ(StartGame()->Statistic(), game->Statistic()) << "and the record still loads";
}

// Records of earlier builds name another library: they load, and the next save writes the
// game's own name.
TEST_F(ProfileTest, RecordsOfEarlierBuildsLoadAndAreSavedUnderTheGamesOwnLibraryName) {
    for (const char* name : {"PlayerData.dat", "StatisticData.dat", "DailyRewardData.dat"}) {
        // Makes sure the stored file really carries the older name; without it the later check
        // that the name is gone would prove nothing.
        ASSERT_TRUE(Contains(ReadFile(OldSave(name)), "Assembly-CSharp, Version=0.0.0.0")) << name;
        WriteFile(DataPath() / name, ReadFile(OldSave(name)));
    }
    // The stored daily record is on day 2, so the list must reach that far for the day to be kept;
    // four rewards allow days 0 to 3.
    assets.Write("DailyRewardSetting", R"({"Rewards": [100, 200, 300, 400]})");
    TestSupport::LogCapture log;
    auto game = StartGame();
    // The daily reward has a loader of its own, apart from GameDataManager, but reads the same
    // folder. The log capture covers both loads, so no errors means that all three files were
    // accepted.
    CheckDailyReward daily(std::make_shared<Engine::FileDataFolder>(DataPath()));
    daily.Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(game->Player(), (PlayerData{5500, 3}));
    EXPECT_EQ(game->Statistic(), (StatisticData{3600, 12, 9, 2, 1, 4, 500, 1250}));
    EXPECT_EQ(daily.Record(), (SaveDailyReward{"03/09/2024 13:00:00", 2, true}));

    ASSERT_TRUE(game->SavePlayerData());
    const auto saved = ReadFile(FileAt(GameDataManager::PlayerFileName));
    EXPECT_TRUE(Contains(saved, "Blackjack, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"));
    // The new name must replace the old one, not stand beside it in the file.
    EXPECT_FALSE(Contains(saved, "Assembly-CSharp"));
    EXPECT_EQ(StartGame()->Player(), (PlayerData{5500, 3}));
}
