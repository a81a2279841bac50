/*
 * Checks that SaveCheck notices when a save file no longer matches what the game wrote or what the
 * store held. Saves go through a WatchedDataFolder, which remembers what was written, while the
 * tests damage, remove or read the file behind its back. SaveCheck::Run then compares the disk
 * with that memory and, when given one, with a player record. The fixture gives every test its own
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "app/soak/SaveCheck.h"
#include "app/soak/WatchedDataFolder.h"
#include "engine/storage/FileDataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/PlayerData.h"
#include "tests/engine_storage/TestSupport.h"

namespace Soak {
namespace {

class SaveCheckTest : public testing::Test {
protected:
    // Members are built in the order they are declared: _folder needs the path of _temp, and
    // _watched needs _folder. Reordering the declarations would break this.
    SaveCheckTest() : _folder(std::make_shared<Engine::FileDataFolder>(_temp.Path())), _watched(_folder) {}

    bool Save(const PlayerData& record) {
        std::vector<std::uint8_t> bytes;
        record.Serialize(bytes);
        std::string error;
        return _watched.Write(GameDataManager::PlayerFileName, bytes, error);
    }
    // Reads through the plain folder, not the watched one, so it shows what is really on the disk.
    std::vector<std::uint8_t> OnDisk() {
        std::vector<std::uint8_t> bytes;
        std::string error;
        _folder->Read(GameDataManager::PlayerFileName, bytes, error);
        return bytes;
    }

    TestSupport::TempFolder _temp;
    std::shared_ptr<Engine::FileDataFolder> _folder;
    WatchedDataFolder _watched;
};

TEST_F(SaveCheckTest, FilesThatHoldWhatWasSavedPass) {
    const PlayerData record{4200, 3};
    ASSERT_TRUE(Save(record));
    EXPECT_EQ(_watched.Writes(GameDataManager::PlayerFileName), 1);
    EXPECT_EQ(SaveCheck::Run(_watched, &record, nullptr), std::nullopt);
}

TEST_F(SaveCheckTest, FileChangedBehindTheGameIsFound) {
    ASSERT_TRUE(Save({4200, 3}));
    // Written directly to the path, so _watched still remembers the earlier bytes.
    std::ofstream(_temp.Path() / "PlayerData.dat", std::ios::binary | std::ios::trunc) << "torn";
    const auto fault = SaveCheck::Run(_watched, nullptr, nullptr);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("differs from what was last written"), std::string::npos) << *fault;
}

TEST_F(SaveCheckTest, RecordOtherThanTheStoreHadIsFound) {
    ASSERT_TRUE(Save({4200, 3}));
    // The file is intact and matches the last write; only the coins differ, 4300 in the store
    // against 4200 saved.
    const PlayerData store{4300, 3};
    EXPECT_EQ(SaveCheck::Run(_watched, &store, nullptr),
              "the save file /PlayerData.dat holds another record than the store had when it saved");
}

TEST_F(SaveCheckTest, MissingFileIsFound) {
    ASSERT_TRUE(Save({4200, 3}));
    std::filesystem::remove(_temp.Path() / "PlayerData.dat");
    EXPECT_EQ(SaveCheck::Run(_watched, nullptr, nullptr), "the save file /PlayerData.dat is missing");
}

TEST_F(SaveCheckTest, FullFolderRefusesWritesAndKeepsTheLastSave) {
    const PlayerData first{4200, 3};
    ASSERT_TRUE(Save(first));
    const auto before = OnDisk();
    std::vector<std::string> events;
    _watched.SetWriteListener([&](std::string_view name, bool done, bool ok) {
        events.push_back(std::string(name) + (done ? (ok ? " done" : " failed") : " begin"));
    });
    // Turned on only after the first save, so there is an earlier file that must survive the
    // refused write.
    _watched.SetFull(true);
    EXPECT_FALSE(Save({10, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"/PlayerData.dat begin", "/PlayerData.dat failed"}));
    EXPECT_EQ(OnDisk(), before);
    EXPECT_EQ(_watched.FailedWrites(), 1);
    // The refused write counts as failed and not as a write, so the count stays at 1 and the check
    // below still expects the first record.
    EXPECT_EQ(_watched.Writes(GameDataManager::PlayerFileName), 1);
    EXPECT_EQ(SaveCheck::Run(_watched, &first, nullptr), std::nullopt);
}

TEST_F(SaveCheckTest, FilesOfAnEarlierSessionCountAsSaved) {
    ASSERT_TRUE(Save({4200, 3}));
    // A second watcher on the same folder knows nothing of the first one's writes. RememberOnDisk
    // takes the file as it is now for the saved state, which is why the later damage is found.
    WatchedDataFolder later(_folder);
    later.RememberOnDisk(GameDataManager::PlayerFileName);
    later.RememberOnDisk(GameDataManager::StatisticFileName);  // none yet: not remembered
    EXPECT_EQ(later.Written().size(), 1u);
    std::ofstream(_temp.Path() / "PlayerData.dat", std::ios::binary | std::ios::trunc) << "torn";
    EXPECT_TRUE(SaveCheck::Run(later, nullptr, nullptr).has_value());
}

}  // namespace
}  // namespace Soak
