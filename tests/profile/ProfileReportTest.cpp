/*
 * Puts good, damaged, missing and impossible save files into a data folder and checks what
 * ProfileReport says of them. Inspect turns the folder into a JSON report with one entry per
 * record, holding its state, the record and what the game will do, and ToText turns that report
 * into text for a reader. The folder must be filled before Inspect is called, and the tests write
 * the files directly, without starting a game, so that the report is judged on exactly those
 * bytes.
 */
#include <gtest/gtest.h>

#include <map>

#include "profile/ProfileReport.h"
#include "profile/RoundHistory.h"
#include "profile/SaveDailyReward.h"
#include "profile/StatisticData.h"
#include "tests/profile/ProfileFixture.h"

namespace {

// Maps each file name to its whole content, so comparing two snapshots shows a file that was
// added, removed, renamed or changed. It looks at the top level of the folder and throws if the
// folder does not exist.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Replaces the file's content but does not create its folder, unlike WriteFile of the fixture; the
// tests here create the folder first.
void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST_F(ProfileTest, TheReportTellsWhatTheGameWillReadAndChangesNothing) {
    std::filesystem::create_directories(DataPath());
    std::vector<std::uint8_t> bytes;
    PlayerData{2500, 4}.Serialize(bytes);
    Write(FileAt("/PlayerData.dat"), bytes);
    Write(FileAt("/StatisticData.dat"), {0x00, 0x01, 0x02});
    // The same buffer held the player record before. Serialize has to replace its content, since
    // otherwise the backup would begin with a player record and not be readable as statistics.
    StatisticData{10, 1, 2, 3, 0, 0, 50, 100}.Serialize(bytes);
    Write(FileAt("/StatisticData.dat.bak"), bytes);
    // Taken after the last write and compared straight after Inspect, so a difference can come
    // only from the inspection. Setting a damaged file aside, as the game does, would show here as
    // a new name.
    const auto before = Snapshot(DataPath());

    const auto report = ProfileReport::Inspect(Engine::FileDataFolder(DataPath()));
    EXPECT_EQ(Snapshot(DataPath()), before);

    EXPECT_EQ(report["PlayerData"]["state"], "good");
    EXPECT_EQ(report["PlayerData"]["gameWill"], "read the file");
    EXPECT_EQ(report["PlayerData"]["record"]["Coin"], 2500);
    EXPECT_EQ(report["StatisticData"]["state"], "damaged");
    EXPECT_NE(report["StatisticData"]["error"].get<std::string>().find("ends inside a record"),
              std::string::npos);
    EXPECT_EQ(report["StatisticData"]["gameWill"], "keep the damaged file aside and read the backup");
    EXPECT_EQ(report["StatisticData"]["record"]["HighestGain"], 100);
    EXPECT_EQ(report["DailyReward"]["state"], "missing");
    EXPECT_TRUE(report["DailyReward"]["record"].is_null());

    const std::string text = ProfileReport::ToText(report);
    EXPECT_NE(text.find(FileAt("/StatisticData.dat").string() + ": damaged"), std::string::npos) << text;
}

// The 1000 chips come from PlayerCoin in the small game's DefaultSetting; the statistics start
// from zero.
TEST_F(ProfileTest, TheReportOfAMissingFolderGivesTheDefaultsWithoutCreatingIt) {
    const auto report = ProfileReport::Inspect(Engine::FileDataFolder(DataPath()));
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
    EXPECT_EQ(report["PlayerData"]["gameWill"], "create a new record from the defaults");
    EXPECT_EQ(report["PlayerData"]["record"]["Coin"], 1000);
    EXPECT_EQ(report["StatisticData"]["record"]["TotalWin"], 0);
}

// The report refuses what the game refuses and says what the game then does.
TEST_F(ProfileTest, TheReportTellsWhatTheGameDoesWithImpossibleValues) {
    // The small game has no reward list. Three rewards make days 0 to 2 valid, which is why day 9
    // is reported as staying on day 2.
    assets.Write("DailyRewardSetting", R"({"Rewards": [100, 200, 300]})");
    struct Case {
        const char* what;
        const char* key;
        std::string_view file;
        // An empty backup means that no backup file is written at all, not that an empty one is.
        std::vector<std::uint8_t> content, backup;
        const char* state;
        const char* error;  // empty: none
        const char* gameWill;
    };
    // Generic, because the cases hold records of three types that share the Serialize call.
    auto bytes = [](const auto& record) {
        std::vector<std::uint8_t> out;
        record.Serialize(out);
        return out;
    };
    // Two kinds of wrong value are told apart. A negative amount or a day that does not exist
    // makes the record damaged, and the backup or a new record takes its place. An index past the
    // end of a list leaves the record good, and the last entry is used: with 5 levels, level
    // 107374183 is played as level 4.
    const Case cases[] = {
        {"a negative balance with a good backup", "PlayerData", "/PlayerData.dat",
         bytes(PlayerData{-5500, 2}), bytes(PlayerData{5500, 2}), "damaged",
         "the balance is negative (-5500)", "keep the damaged file aside and read the backup"},
        {"a negative count of busts",
         "StatisticData",
         "/StatisticData.dat",
         bytes(StatisticData{1, 1, 1, 1, 1, -1, 1, 1}),
         {},
         "damaged",
         "NumberBusts is negative (-1)",
         "keep the damaged file aside and create a new record from the defaults"},
        {"a level past the list",
         "PlayerData",
         "/PlayerData.dat",
         bytes(PlayerData{700, 107374183}),
         {},
         "good",
         "",
         "read the file; play level 4, the last of 5, in place of level 107374183"},
        {"a day no calendar has",
         "DailyReward",
         "/DailyRewardData.dat",
         bytes(SaveDailyReward{"02/30/2026 10:00:00", 1, true}),
         {},
         "damaged",
         "StartDay \"02/30/2026 10:00:00\" is not a day",
         "keep the damaged file aside and start a new record when it starts"},
        {"a day of the run past the list",
         "DailyReward",
         "/DailyRewardData.dat",
         bytes(SaveDailyReward{"02/28/2026 10:00:00", 9, true}),
         {},
         "good",
         "",
         "read the file; stay on day 2, the last of the run, in place of day 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty folder; the backup of the first case would otherwise
        // still lie beside the second player record, which is meant to have none.
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directories(DataPath());
        Write(FileAt(c.file), c.content);
        if (!c.backup.empty()) Write(FileAt(std::string(c.file) + ".bak"), c.backup);
        // Copied, not bound by reference, because the report it is taken from is a temporary that
        // ends with this statement.
        const auto entry = ProfileReport::Inspect(Engine::FileDataFolder(DataPath()))[c.key];
        EXPECT_EQ(entry["state"], c.state);
        // Looks at the text itself; comparing the two pointers would compare addresses.
        if (std::string_view(c.error).empty()) {
            EXPECT_FALSE(entry.contains("error"));
        } else {
            EXPECT_NE(entry["error"].get<std::string>().find(c.error), std::string::npos) << entry.dump();
        }
        EXPECT_EQ(entry["gameWill"], c.gameWill);
    }
}

// Bytes that are not UTF-8, in a path or inside a record, are shown escaped, in both forms.
TEST_F(ProfileTest, TheReportShowsBytesThatAreNotUtf8Escaped) {
    // The byte 0xFF occurs nowhere in valid UTF-8, so the folder's name alone tests the escaping
    // of paths.
    const std::filesystem::path folder = temp.Path() / "saves\xff";
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> bytes;
    // 0xC3 opens a two-byte character, and the string ends before its second byte. The text is no
    // valid day either, so the error quotes it and the byte gets into the report.
    SaveDailyReward{"03/09/2024 13:00:\xC3", 1, true}.Serialize(bytes);
    Write(folder / "DailyRewardData.dat", bytes);
    SaveDailyReward{"caf\xC3\xA9 \xE0\x80\x80", 1, true}.Serialize(bytes);
    Write(folder / "DailyRewardData.dat.bak", bytes);

    const auto report = ProfileReport::Inspect(Engine::FileDataFolder(folder));
    std::string json, text;
    // Dumping JSON throws on a string that is not UTF-8, so a single byte left unescaped would
    // cost the whole report.
    ASSERT_NO_THROW(json = report.dump());
    ASSERT_NO_THROW(text = ProfileReport::ToText(report));
    EXPECT_EQ(report["dataDir"], (temp.Path() / "saves\\xFF").string());
    EXPECT_NE(report["DailyReward"]["error"].get<std::string>().find("13:00:\\xC3"), std::string::npos);
    EXPECT_NE(report["DailyReward"]["backupError"].get<std::string>().find("caf\xC3\xA9 \\xE0\\x80\\x80"),
              std::string::npos)
        << "valid UTF-8 stays, an overlong form is escaped byte by byte";
    EXPECT_NE(text.find("saves\\xFF/DailyRewardData.dat: damaged"), std::string::npos) << text;
}

TEST_F(ProfileTest, TheReportTellsTheLastHandsAsThePanelDoes) {
    std::filesystem::create_directories(DataPath());
    // Rounds are stored oldest first, while the text lists the newest first. The second round
    // staked 100 and returned 250, hence the net +150 looked for below.
    const std::deque<HistoryRound> rounds = {{1, "Quick play", {"10h 7d"}, "Kc 9s", {"Stand"}, 100, 0},
                                             {2, "Level 3", {"Ah Kd"}, "9c 8s", {}, 100, 250}};
    std::ofstream(FileAt(std::string(RoundHistory::FileName))) << RoundHistory::Encode(rounds);
    // This is not valid JSON. A damaged backup is reported on its own and does not change what the
    // game does while the main file is good.
    std::ofstream(FileAt(std::string(RoundHistory::FileName) + ".bak")) << "{\"Rounds\": [{]}";

    const auto report = ProfileReport::Inspect(Engine::FileDataFolder(DataPath()));
    const auto& entry = report["RoundHistory"];
    EXPECT_EQ(entry["state"], "good");
    EXPECT_EQ(entry["backup"], "damaged");
    EXPECT_EQ(entry["gameWill"], "read the file");
    ASSERT_EQ(entry["record"]["Rounds"].size(), 2u);
    EXPECT_EQ(entry["record"]["Rounds"][1]["Table"], "Level 3");

    const std::string text = ProfileReport::ToText(report);
    const std::size_t newest = text.find("Level 3");
    ASSERT_NE(newest, std::string::npos) << text;
    EXPECT_LT(newest, text.find("Quick play")) << "newest first: " << text;
    EXPECT_NE(text.find("Staked 100, returned 250, net +150"), std::string::npos) << text;

    // Now the file and its backup are both damaged, so nothing is left to read and a new record is
    // the only way on.
    std::ofstream(FileAt(std::string(RoundHistory::FileName))) << "not a history";
    const auto damaged = ProfileReport::Inspect(Engine::FileDataFolder(DataPath()))["RoundHistory"];
    EXPECT_EQ(damaged["state"], "damaged");
    EXPECT_EQ(damaged["gameWill"], "keep the damaged file aside and start a new record when it starts");
}
