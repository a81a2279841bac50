#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

std::vector<std::uint8_t> StatisticBytes(const StatisticData& statistic) {
    std::vector<std::uint8_t> bytes;
    statistic.Serialize(bytes);
    return bytes;
}

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t keep) {
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

struct Damage {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Ways a save file of `className`, whose good form is `good`, can be damaged; `otherClass` is
// a good record of another class, `impossible` records that decode but hold values the game
// never writes.
std::vector<Damage> Damages(const std::string& className, const std::vector<std::uint8_t>& good,
                            const std::vector<std::uint8_t>& otherClass, std::vector<Damage> impossible) {
    const std::size_t size = good.size();
    std::vector<std::uint8_t> noise(size);
    std::mt19937 random(7);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    StreamBuilder hugeLength;
    hugeLength.Header().Library(2, "Assembly-CSharp").Byte(5).I32(1).Length(0x7FFFFFFF).Raw(className);
    std::vector<Damage> damages = {
        {"empty", {}},
        {"truncated in the header", Truncated(good, 9)},
        {"truncated in the library name", Truncated(good, 40)},
        {"truncated in the values", Truncated(good, size - 6)},
        {"truncated before the end record", Truncated(good, size - 1)},
        {"random bytes", noise},
        {"another class", otherClass},
        {"a huge length prefix", hugeLength.bytes},
    };
    damages.insert(damages.end(), impossible.begin(), impossible.end());
    return damages;
}

// The record with the top bit of its byte `at` flipped, as one bit going bad on a disk does.
std::vector<std::uint8_t> SignFlipped(std::vector<std::uint8_t> bytes, std::size_t at) {
    bytes.at(at) ^= 0x80;
    return bytes;
}

// One save file of the game: its name, a good record in it, and how to read what a started
// game holds.
struct SaveFileCase {
    const char* name;  // "/PlayerData.dat"
    std::vector<std::uint8_t> good;
    std::vector<std::uint8_t> backup;  // another good record, held by the backup
    std::vector<std::uint8_t> otherClass;
    std::function<std::vector<std::uint8_t>(GameDataManager&)> held;  // the game's record, as bytes
    std::vector<std::uint8_t> defaults;
    std::vector<Damage> impossible;
};

std::vector<SaveFileCase> SaveFiles() {
    return {
        {"/PlayerData.dat",
         PlayerBytes(4321, 2),
         PlayerBytes(777, 4),
         StatisticBytes({}),
         [](GameDataManager& game) { return PlayerBytes(game.Player().Coin, game.Player().CurrentLevel); },
         PlayerBytes(1000, 0),
         {{"a negative balance", PlayerBytes(-4321, 2)},
          {"the balance's sign bit flipped",
           SignFlipped(PlayerBytes(4321, 2), PlayerBytes(4321, 2).size() - 6)},
          {"a negative level", PlayerBytes(4321, -1)}}},
        {"/StatisticData.dat",
         StatisticBytes({60, 5, 4, 3, 2, 1, 500, 900}),
         StatisticBytes({30, 2, 2, 1, 0, 1, 100, 250}),
         PlayerBytes(1, 1),
         [](GameDataManager& game) { return StatisticBytes(game.Statistic()); },
         StatisticBytes({}),
         {{"a negative play time", StatisticBytes({-60, 5, 4, 3, 2, 1, 500, 900})},
          {"a negative count of wins", StatisticBytes({60, -5, 4, 3, 2, 1, 500, 900})},
          {"a negative highest gain", StatisticBytes({60, 5, 4, 3, 2, 1, 500, INT64_MIN})}}},
    };
}

// The files kept aside for `name` ("PlayerData.dat" or "PlayerData.dat.bak"), in name order.
std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& folder,
                                                const std::string& name) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".damaged-")) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

// Each damage of each save file, with a good backup beside it, with none, and with a damaged
// one: the game starts, every damaged file is kept aside with its content and named in an
// error line, and the backup's record is used when it is good, the defaults otherwise.
TEST_F(ProfileTest, ADamagedSaveFileIsKeptAsideAndTheBackupOrDefaultsUsed) {
    enum class Backup { Good, None, Damaged };
    for (const auto& file : SaveFiles()) {
        const std::string name = std::string(file.name).substr(1);
        for (const Backup backup : {Backup::Good, Backup::None, Backup::Damaged}) {
            for (const auto& damage :
                 Damages(name.substr(0, name.find('.')), file.good, file.otherClass, file.impossible)) {
                SCOPED_TRACE(name + ", " + damage.name +
                             (backup == Backup::Good   ? ", good backup"
                              : backup == Backup::None ? ", no backup"
                                                       : ", damaged backup"));
                std::filesystem::remove_all(DataPath());
                WriteFile(FileAt(file.name), damage.bytes);
                const std::vector<std::uint8_t> damagedBackup = Truncated(file.backup, 20);
                if (backup == Backup::Good) WriteFile(FileAt(file.name) += ".bak", file.backup);
                if (backup == Backup::Damaged) WriteFile(FileAt(file.name) += ".bak", damagedBackup);

                TestSupport::LogCapture log;
                auto game = StartGame();
                EXPECT_EQ(file.held(*game), backup == Backup::Good ? file.backup : file.defaults);

                const auto aside = DamagedFiles(DataPath(), name);
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_EQ(ReadFile(aside[0]), damage.bytes);
                EXPECT_TRUE(log.Has(LogLevel::Error, aside[0].filename().string()))
                    << "the error names the kept file";
                if (backup == Backup::Damaged) {
                    const auto backupAside = DamagedFiles(DataPath(), name + ".bak");
                    ASSERT_EQ(backupAside.size(), 1u);
                    EXPECT_EQ(ReadFile(backupAside[0]), damagedBackup);
                    EXPECT_TRUE(log.Has(LogLevel::Error, backupAside[0].filename().string()));
                }
                // The save file is good again at once, and a restart reads it.
                EXPECT_EQ(ReadFile(FileAt(file.name)), file.held(*game));
                EXPECT_EQ(file.held(*StartGame()), file.held(*game));
            }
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

// A real record of an earlier build with one bit gone bad, the sign of its balance: the good
// backup is what the game plays from, and it is not overwritten by a made-up balance.
TEST_F(ProfileTest, ARecordWithItsBalancesSignFlippedIsDamageAndTheBackupIsUsed) {
    const auto old = ReadFile(std::string(BJ_SOURCE_DIR) + "/tests/profile/old-saves/PlayerData.dat");
    ASSERT_EQ(PlayerData::Deserialize(old), (PlayerData{5500, 3}));
    const auto flipped = SignFlipped(old, 146);
    ASSERT_LT(PlayerData::Deserialize(flipped).Coin, 0);
    WriteFile(FileAt("/PlayerData.dat"), flipped);
    WriteFile(FileAt("/PlayerData.dat.bak"), old);

    TestSupport::LogCapture log;
    EXPECT_EQ(StartGame()->Player(), (PlayerData{5500, 3}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "the balance is negative"));
    const auto aside = DamagedFiles(DataPath(), "PlayerData.dat");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), flipped);
    EXPECT_EQ(PlayerData::Deserialize(ReadFile(FileAt("/PlayerData.dat"))), (PlayerData{5500, 3}));
    EXPECT_EQ(StartGame()->Player(), (PlayerData{5500, 3}));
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

// A save that the operating system refuses in a folder that exists (the new file cannot be
// made): the error is logged, the old file and its backup stay as they were, the game keeps
// its state, and the next save point succeeds once the folder takes writes again.
TEST_F(ProfileTest, ASaveRefusedOnDiskKeepsTheFilesAndTheStateAndRetries) {
    auto game = StartGame();
    game->AddCoin(100);
    ASSERT_TRUE(game->SavePlayerData());
    const auto file = ReadFile(FileAt("/PlayerData.dat"));
    const auto backup = ReadFile(FileAt("/PlayerData.dat.bak"));

    std::filesystem::create_directories(FileAt("/PlayerData.dat.tmp"));  // where the new file must go
    TestSupport::LogCapture log;
    game->AddCoin(-600);
    EXPECT_FALSE(game->SavePlayerData());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not save " + (DataPath() / "PlayerData.dat").string()));
    EXPECT_EQ(game->Coin(), 500);
    EXPECT_EQ(ReadFile(FileAt("/PlayerData.dat")), file);
    EXPECT_EQ(ReadFile(FileAt("/PlayerData.dat.bak")), backup);

    std::filesystem::remove_all(FileAt("/PlayerData.dat.tmp"));
    EXPECT_TRUE(game->SavePlayerData());
    EXPECT_EQ(StartGame()->Coin(), 500);
}

// What a crash in the middle of a save can leave beside a good file: a partly written new file
// and a half-made backup link. The good file is read, and the next save goes through.
TEST_F(ProfileTest, LeftoversOfAnInterruptedSaveAreHarmless) {
    WriteFile(FileAt("/PlayerData.dat"), PlayerBytes(2500, 3));
    WriteFile(FileAt("/PlayerData.dat.tmp"), Truncated(PlayerBytes(9999, 4), 30));
    WriteFile(FileAt("/PlayerData.dat.bak.tmp"), PlayerBytes(1, 1));
    auto game = StartGame();
    EXPECT_EQ(game->Player(), (PlayerData{2500, 3}));
    EXPECT_TRUE(DamagedFiles(DataPath(), "PlayerData.dat").empty());
    game->AddCoin(10);
    ASSERT_TRUE(game->SavePlayerData());
    EXPECT_EQ(StartGame()->Player(), (PlayerData{2510, 3}));
    EXPECT_EQ(PlayerData::Deserialize(ReadFile(FileAt("/PlayerData.dat.bak"))), (PlayerData{2500, 3}));
}

// A damaged file in a folder that takes no writes cannot be kept aside; it is then not
// replaced either: the game plays from the defaults in memory and the file keeps its bytes.
TEST(SaveFaults, ADamagedFileInAnUnwritableFolderIsLeftAsItIs) {
    TestSupport::TempFolder temp;
    AssetsScope assets(temp.Path() / "assets");
    WriteSmallGame(assets);
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    const std::vector<std::uint8_t> damaged = Truncated(PlayerBytes(3000, 1), 25);
    folder->Put("/PlayerData.dat", damaged);
    folder->SetWritable(false);
    TestSupport::LogCapture log;
    GameDataManager game(folder);
    game.Load();
    EXPECT_EQ(game.Player(), (PlayerData{1000, 0}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "could not be kept aside"));
    ASSERT_NE(folder->Find("/PlayerData.dat"), nullptr);
    EXPECT_EQ(*folder->Find("/PlayerData.dat"), damaged);
}

// What a hostile or unlucky folder can hold at the names a save writes through, a link to a file
// outside or a folder, is kept aside at the start like a damaged file: the link is never followed
// (that file keeps its bytes) and the saves go through to the game's own file.
TEST_F(ProfileTest, WhatLiesAtATemporaryOrBackupNameNeverTakesTheSave) {
    struct Case {
        const char* name;
        const char* at;
        bool folder;  // else a link to a file outside the data folder
    };
    const Case cases[] = {
        {"a link at the temporary", "/PlayerData.dat.tmp", false},
        {"a link at the backup's temporary", "/PlayerData.dat.bak.tmp", false},
        {"a folder at the temporary", "/PlayerData.dat.tmp", true},
        {"a folder at the backup", "/PlayerData.dat.bak", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataPath());
        WriteFile(FileAt("/PlayerData.dat"), PlayerBytes(2500, 3));
        const auto outside = temp.Path() / "outside";
        WriteFile(outside, PlayerBytes(1, 1));
        if (c.folder)
            std::filesystem::create_directories(FileAt(c.at) / "inside");
        else
            std::filesystem::create_symlink(outside, FileAt(c.at));

        auto game = StartGame();
        EXPECT_EQ(game->Player(), (PlayerData{2500, 3}));
        game->AddCoin(10);
        ASSERT_TRUE(game->SavePlayerData());
        EXPECT_EQ(StartGame()->Player(), (PlayerData{2510, 3}));
        EXPECT_EQ(ReadFile(outside), PlayerBytes(1, 1));
        EXPECT_FALSE(std::filesystem::is_symlink(FileAt("/PlayerData.dat")));
        EXPECT_EQ(DamagedFiles(DataPath(), c.at + 1).size(), 1u);
    }
}
