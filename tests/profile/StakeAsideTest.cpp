#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryDataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/StakeAside.h"
#include "tests/profile/ProfileFixture.h"

namespace {

// A new player with 1000 chips, saves and settings in memory.
class StakeAsideTest : public ProfileTest {
protected:
    StakeAsideTest() { data.Load(); }
    // What a new process would find: the settings read back from the folder.
    std::string NoteOnDisk() {
        Engine::KeyValueStore reread(*folder);
        return reread.HasKey(StakeAside::Key) ? reread.GetString(StakeAside::Key) : "none";
    }
    std::int64_t SavedCoin() {
        GameDataManager reader(folder);
        return reader.LoadPlayerData().value().Coin;
    }

    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::KeyValueStore settings{*folder};
    GameDataManager data{folder};
};

TEST_F(StakeAsideTest, AStartGivesBackWhatWasNotedOnceAndForgetsIt) {
    struct Case {
        const char* name;
        const char* noted;  // nullptr: nothing noted
        std::int64_t givenBack;
    };
    const Case cases[] = {
        {"nothing noted", nullptr, 0}, {"a stake", "300", 300}, {"beyond 32 bits", "5000000000", 5000000000},
        {"not a number", "30O", 0},    {"negative", "-5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.AddCoin(1000 - data.Coin());
        if (c.noted) settings.SetString(StakeAside::Key, c.noted);
        ASSERT_TRUE(settings.Save());
        EXPECT_EQ(StakeAside::Restore(settings, data), c.givenBack);
        EXPECT_EQ(data.Coin(), 1000 + c.givenBack);
        EXPECT_EQ(NoteOnDisk(), "none");
        if (c.givenBack > 0) {
            EXPECT_EQ(SavedCoin(), 1000 + c.givenBack);
        }
        EXPECT_EQ(StakeAside::Restore(settings, data), 0) << "given back once";
    }
}

TEST_F(StakeAsideTest, KeepingNotesTheLatestStakeAndZeroOrForgettingClearsIt) {
    StakeAside::Keep(settings, 200);
    EXPECT_EQ(NoteOnDisk(), "200");
    StakeAside::Keep(settings, 50);
    EXPECT_EQ(NoteOnDisk(), "50");
    StakeAside::Keep(settings, 0);
    EXPECT_EQ(NoteOnDisk(), "none");
    StakeAside::Keep(settings, 70);
    StakeAside::Forget(settings);
    EXPECT_EQ(NoteOnDisk(), "none");
}

// A start on a full disk must not pay a stake that stays noted for the next start.
TEST_F(StakeAsideTest, ANoteThatCannotBeForgottenWaitsForTheNextStart) {
    StakeAside::Keep(settings, 300);
    folder->SetWritable(false);
    EXPECT_EQ(StakeAside::Restore(settings, data), 0);
    EXPECT_EQ(data.Coin(), 1000);
    EXPECT_TRUE(settings.HasKey(StakeAside::Key)) << "a later save of the settings keeps it";
    folder->SetWritable(true);
    EXPECT_EQ(StakeAside::Restore(settings, data), 300);
    EXPECT_EQ(data.Coin(), 1300);
}

}  // namespace
