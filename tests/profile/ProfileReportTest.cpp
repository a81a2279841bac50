#include <gtest/gtest.h>

#include <map>

#include "profile/ProfileReport.h"
#include "profile/StatisticData.h"
#include "tests/profile/ProfileFixture.h"

namespace {

std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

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
    StatisticData{10, 1, 2, 3, 0, 0, 50, 100}.Serialize(bytes);
    Write(FileAt("/StatisticData.dat.bak"), bytes);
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

TEST_F(ProfileTest, TheReportOfAMissingFolderGivesTheDefaultsWithoutCreatingIt) {
    const auto report = ProfileReport::Inspect(Engine::FileDataFolder(DataPath()));
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
    EXPECT_EQ(report["PlayerData"]["gameWill"], "create a new record from the defaults");
    EXPECT_EQ(report["PlayerData"]["record"]["Coin"], 1000);
    EXPECT_EQ(report["StatisticData"]["record"]["TotalWin"], 0);
}
