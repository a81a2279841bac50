#include <gtest/gtest.h>

#include <random>

#include "engine/storage/MemoryDataFolder.h"
#include "tests/engine_storage/StreamBuilder.h"
#include "tests/profile/ProfileFixture.h"

using Engine::LogLevel;

namespace {

std::vector<std::uint8_t> PlayerBytes(std::int64_t coin, std::int32_t level) {
    std::vector<std::uint8_t> bytes;
    PlayerData{coin, level}.Serialize(bytes);
    return bytes;
}

std::vector<std::uint8_t> Truncated(std::size_t keep) {
    auto bytes = PlayerBytes(4321, 2);
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

struct Damage {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<Damage> Damages() {
    const std::size_t size = PlayerBytes(0, 0).size();
    std::vector<std::uint8_t> noise(size);
    std::mt19937 random(7);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> otherClass;
    StatisticData{}.Serialize(otherClass);
    StreamBuilder hugeLength;
    hugeLength.Header().Library(2, "Assembly-CSharp").Byte(5).I32(1).Length(0x7FFFFFFF).Raw("PlayerData");
    return {
        {"empty", {}},
        {"truncated in the header", Truncated(9)},
        {"truncated in the library name", Truncated(40)},
        {"truncated in the values", Truncated(size - 6)},
        {"truncated before the end record", Truncated(size - 1)},
        {"random bytes", noise},
        {"another class", otherClass},
        {"a huge length prefix", hugeLength.bytes},
    };
}

std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("PlayerData.dat.damaged-"))
            found.push_back(entry.path());
    }
    return found;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Each damage, with and without a good backup beside it: the game starts, the damaged file is
// kept aside with its content and named in an error line, and the backup's record is used
// when there is one, the defaults otherwise.
TEST_F(ProfileTest, ADamagedPlayerFileIsKeptAsideAndTheBackupOrDefaultsUsed) {
    for (const bool withBackup : {true, false}) {
        for (const auto& damage : Damages()) {
            SCOPED_TRACE(std::string(damage.name) + (withBackup ? ", with backup" : ", no backup"));
            std::filesystem::remove_all(DataPath());
            WriteFile(FileAt("/PlayerData.dat"), damage.bytes);
            if (withBackup) WriteFile(FileAt("/PlayerData.dat.bak"), PlayerBytes(777, 4));

            TestSupport::LogCapture log;
            auto game = StartGame();
            EXPECT_EQ(game->Player(), withBackup ? (PlayerData{777, 4}) : (PlayerData{1000, 0}));

            const auto aside = DamagedFiles(DataPath());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), damage.bytes);
            EXPECT_TRUE(log.Has(LogLevel::Error, aside[0].filename().string()))
                << "the error names the kept file";
            // The save file is good again at once, and a restart reads it.
            EXPECT_EQ(PlayerData::Deserialize(ReadFile(FileAt("/PlayerData.dat"))), game->Player());
        }
    }
}

TEST_F(ProfileTest, AMissingFileWithAGoodBackupLoadsTheBackup) {
    WriteFile(FileAt("/PlayerData.dat.bak"), PlayerBytes(555, 1));
    EXPECT_EQ(StartGame()->Player(), (PlayerData{555, 1}));
}

TEST_F(ProfileTest, ADamagedStatisticFileFallsBackLikeThePlayerFile) {
    WriteFile(FileAt("/StatisticData.dat"), PlayerBytes(1, 1));  // another class
    std::vector<std::uint8_t> good;
    StatisticData{60, 5, 4, 3, 2, 1, 500, 900}.Serialize(good);
    WriteFile(FileAt("/StatisticData.dat.bak"), good);
    EXPECT_EQ(StartGame()->Statistic(), (StatisticData{60, 5, 4, 3, 2, 1, 500, 900}));
}

TEST_F(ProfileTest, ANegativeBalanceOnDiskCountsAsZero) {
    WriteFile(FileAt("/PlayerData.dat"), PlayerBytes(-50, 2));
    EXPECT_EQ(StartGame()->Player(), (PlayerData{0, 2}));
}

TEST_F(ProfileTest, EachSaveKeepsThePreviousRecordAsBackup) {
    auto game = StartGame();
    game->AddCoin(100);
    ASSERT_TRUE(game->SavePlayerData());
    game->AddCoin(100);
    ASSERT_TRUE(game->SavePlayerData());
    EXPECT_EQ(PlayerData::Deserialize(ReadFile(FileAt("/PlayerData.dat"))).Coin, 1200);
    EXPECT_EQ(PlayerData::Deserialize(ReadFile(FileAt("/PlayerData.dat.bak"))).Coin, 1100);
}

TEST(SaveFaults, AnUnwritableFolderKeepsTheStateAndTheOldFileAndRetries) {
    TestSupport::TempFolder temp;
    AssetsScope assets(temp.Path() / "assets");
    WriteSmallGame(assets);
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    GameDataManager game(folder);
    game.Load();
    const auto before = *folder->Find("/PlayerData.dat");

    folder->SetWritable(false);
    TestSupport::LogCapture log;
    game.AddCoin(-300);
    EXPECT_FALSE(game.SavePlayerData());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not save memory:/PlayerData.dat"));
    EXPECT_EQ(game.Coin(), 700);
    EXPECT_EQ(*folder->Find("/PlayerData.dat"), before);

    folder->SetWritable(true);
    EXPECT_TRUE(game.SavePlayerData());
    EXPECT_EQ(PlayerData::Deserialize(*folder->Find("/PlayerData.dat")).Coin, 700);
}

TEST(SaveFaults, AFirstStartInAFolderThatCannotBeCreatedStillPlays) {
    TestSupport::TempFolder temp;
    AssetsScope assets(temp.Path() / "assets");
    WriteSmallGame(assets);
    std::ofstream(temp.Path() / "blocker") << "a file where the folder should be";
    TestSupport::LogCapture log;
    GameDataManager game(std::make_shared<Engine::FileDataFolder>(temp.Path() / "blocker" / "data"));
    game.Load();
    EXPECT_EQ(game.Coin(), 1000);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "one line per record that could not be saved";
    game.AddCoin(5);
    EXPECT_EQ(game.Coin(), 1005);
}
