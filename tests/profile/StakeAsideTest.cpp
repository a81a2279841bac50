#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryDataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/StakeAside.h"
#include "tests/profile/ProfileFixture.h"

namespace {

// A new player with 1000 chips saved, saves and settings in memory, and a stand-in for the
// rules that settles every round it is given for a 200-chip return on a 100-chip stake.
class StakeAsideTest : public ProfileTest {
protected:
    StakeAsideTest() {
        data.Load();
        StakeAside::SetRoundSettler([this](std::string_view round) -> std::optional<StakeAside::Outcome> {
            settled.emplace_back(round);
            noteOnDiskWhenSettled = NoteOnDisk();
            if (round != "cards") return std::nullopt;
            data.AddCoin(-100);
            data.AddCoin(200);
            data.SavePlayerData();
            return StakeAside::Outcome{.Staked = 100, .Returned = 200, .Settled = true};
        });
        StakeAside::TakeNotice();
    }
    ~StakeAsideTest() override { StakeAside::SetRoundSettler({}); }

    // What a new process would find: the settings read back from the folder.
    std::string NoteOnDisk() {
        Engine::KeyValueStore reread(*folder);
        return reread.HasKey(StakeAside::Key) ? reread.GetString(StakeAside::Key) : "none";
    }
    std::int64_t SavedCoin() {
        GameDataManager reader(folder);
        return reader.LoadPlayerData().value().Coin;
    }
    void Note(const char* text) {
        settings.SetString(StakeAside::Key, text);
        ASSERT_TRUE(settings.Save());
    }

    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::KeyValueStore settings{*folder};
    GameDataManager data{folder};
    std::vector<std::string> settled;  // the rounds handed to the settler
    std::string noteOnDiskWhenSettled;
};

// Each case starts from 1000 chips saved. Older builds noted a bare stake already taken from
// the saved balance; a "give" note is one of those half given back (tied to the balance saved
// before the gift); a "round" note is tied to the balance saved beside it.
TEST_F(StakeAsideTest, AStartActsOnANoteOnceAndForgetsIt) {
    struct Case {
        const char* name;
        const char* noted;  // nullptr: nothing noted
        std::int64_t balance;
        const char* settledRound;  // what the rules were asked to settle, "" for nothing
    };
    const Case cases[] = {
        {"nothing noted", nullptr, 1000, ""},
        {"an old stake", "300", 1300, ""},
        {"an old stake beyond 32 bits", "5000000000", 5000001000, ""},
        {"an old stake that is no number", "30O", 1000, ""},
        {"a negative old stake", "-5", 1000, ""},
        {"a gift not yet saved", "give 1000 300", 1300, ""},
        {"a gift saved, its note not yet forgotten", "give 700 300", 1000, ""},
        {"a damaged gift", "give 1000", 1000, ""},
        {"a round beside the saved balance", "round 1000 cards", 1100, "cards"},
        {"a round settled later, its note not forgotten", "round 900 cards", 1000, ""},
        {"a round that cannot be read", "round 1000 torn", 1000, "torn"},
        {"a round without its balance", "round x cards", 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.AddCoin(1000 - data.Coin());
        ASSERT_TRUE(data.SavePlayerData());
        settled.clear();
        if (c.noted) Note(c.noted);
        StakeAside::Restore(settings, data);
        EXPECT_EQ(data.Coin(), c.balance);
        EXPECT_EQ(SavedCoin(), c.balance);
        EXPECT_EQ(NoteOnDisk(), "none");
        const std::string asked = settled.empty() ? "" : settled.front();
        EXPECT_EQ(asked, c.settledRound);
        if (!settled.empty()) {
            EXPECT_EQ(noteOnDiskWhenSettled, "none") << "forgotten before it is settled";
        }
        StakeAside::Restore(settings, data);
        EXPECT_EQ(data.Coin(), c.balance) << "acted on once";
        EXPECT_EQ(settled.size(), asked.empty() ? 0u : 1u);
    }
}

TEST_F(StakeAsideTest, TheNoticeTellsWhatCameOfTheNotedRoundOnce) {
    Note("round 1000 cards");
    StakeAside::Restore(settings, data);
    const auto notice = StakeAside::TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->Settled);
    EXPECT_EQ(notice->Staked, 100);
    EXPECT_EQ(notice->Returned, 200);
    EXPECT_FALSE(StakeAside::TakeNotice().has_value());

    Note("round 1100 torn");
    StakeAside::Restore(settings, data);
    const auto damaged = StakeAside::TakeNotice();
    ASSERT_TRUE(damaged.has_value());
    EXPECT_FALSE(damaged->Settled) << "the stake simply stayed with the balance";
}

TEST_F(StakeAsideTest, ARoundIsNotedBesideTheBalanceSavedWithTheChipsOnTheTable) {
    data.AddCoin(-150);
    data.SetChipsOnTable(150);
    ASSERT_TRUE(data.SavePlayerData());
    EXPECT_EQ(SavedCoin(), 1000) << "the chips on the table are saved as the player's";
    StakeAside::KeepRound(settings, data, "cards");
    EXPECT_EQ(NoteOnDisk(), "round 1000 cards");
    StakeAside::Forget(settings);
    EXPECT_EQ(NoteOnDisk(), "none");
}

// A start on a full disk must neither settle nor pay what stays noted for the next start.
TEST_F(StakeAsideTest, ANoteThatCannotBeForgottenWaitsForTheNextStart) {
    for (const char* note : {"300", "round 1000 cards"}) {
        SCOPED_TRACE(note);
        data.AddCoin(1000 - data.Coin());
        ASSERT_TRUE(data.SavePlayerData());
        settled.clear();
        Note(note);
        folder->SetWritable(false);
        StakeAside::Restore(settings, data);
        EXPECT_EQ(data.Coin(), 1000);
        EXPECT_TRUE(settled.empty());
        EXPECT_TRUE(settings.HasKey(StakeAside::Key)) << "a later save of the settings keeps it";
        folder->SetWritable(true);
        StakeAside::Restore(settings, data);
        EXPECT_EQ(SavedCoin(), std::string(note) == "300" ? 1300 : 1100);
    }
}

}  // namespace
