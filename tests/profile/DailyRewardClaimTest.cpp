#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryDataFolder.h"
#include "profile/CheckDailyReward.h"
#include "profile/DailyRewardClaim.h"
#include "profile/GameDataManager.h"
#include "tests/profile/ProfileFixture.h"

namespace {

// A process killed after its first `writesLeft` saves: every later one is lost.
class KilledFolder final : public Engine::DataFolder {
public:
    KilledFolder(std::shared_ptr<Engine::MemoryDataFolder> disk, int writesLeft)
        : _disk(std::move(disk)), _writesLeft(writesLeft) {}
    std::string Path() const override { return _disk->Path(); }
    Engine::ReadStatus Read(std::string_view name, std::vector<std::uint8_t>& out,
                            std::string& error) const override {
        return _disk->Read(name, out, error);
    }
    bool Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) override {
        if (_writesLeft == 0) {
            killed = true;
            error = "killed";
            return false;
        }
        --_writesLeft;
        return _disk->Write(name, data, error);
    }
    std::string SetAside(std::string_view name, std::string& error) override {
        return _disk->SetAside(name, error);
    }
    bool HoldsNonFile(std::string_view name) const override { return _disk->HoldsNonFile(name); }
    std::vector<std::string> List(std::string_view folder, std::string& error) const override {
        return _disk->List(folder, error);
    }
    bool Remove(std::string_view name, std::string& error) override { return _disk->Remove(name, error); }

    bool killed = false;

private:
    std::shared_ptr<Engine::MemoryDataFolder> _disk;
    int _writesLeft;
};

// One start of the game on a folder: both records loaded, a claim cut short finished.
struct Game {
    explicit Game(std::shared_ptr<Engine::DataFolder> on)
        : folder(std::move(on)), settings(*folder), data(folder), daily(folder) {
        data.Load();
        daily.Load();
        DailyRewardClaim::Resume(daily, data, settings);
        daily.Check();
    }
    std::shared_ptr<Engine::DataFolder> folder;
    Engine::KeyValueStore settings;
    GameDataManager data;
    CheckDailyReward daily;
};

std::shared_ptr<Engine::MemoryDataFolder> CopyOf(const Engine::MemoryDataFolder& disk) {
    auto copy = std::make_shared<Engine::MemoryDataFolder>();
    for (const std::string& name : disk.Names()) copy->Put(name, *disk.Find(name));
    return copy;
}

// A first start has made the records: 1000 chips, the first day's 100 due.
class DailyRewardClaimTest : public ProfileTest {
protected:
    DailyRewardClaimTest() {
        assets.Write("DailyRewardSetting", R"({"Rewards": [100, 200, 300]})");
        Game first(disk);
    }
    // What the player owns on the disk: the saved balance and a reward still to be taken.
    static std::int64_t Owned(const std::shared_ptr<Engine::MemoryDataFolder>& on) {
        Game game(CopyOf(*on));
        return game.data.Coin() + std::max<std::int64_t>(game.daily.DueReward(), 0);
    }

    std::shared_ptr<Engine::MemoryDataFolder> disk = std::make_shared<Engine::MemoryDataFolder>();
};

}  // namespace

TEST_F(DailyRewardClaimTest, AClaimPaysOnceAndASecondPaysNothing) {
    Game game(disk);
    EXPECT_EQ(DailyRewardClaim::Claim(game.daily, game.data, game.settings), 100);
    EXPECT_EQ(DailyRewardClaim::Claim(game.daily, game.data, game.settings), -1);
    EXPECT_EQ(game.data.Coin(), 1100);
    EXPECT_FALSE(Engine::KeyValueStore(*disk).HasKey(DailyRewardClaim::Key)) << "nothing left noted";
    Game next(CopyOf(*disk));
    EXPECT_EQ(next.data.Coin(), 1100);
    EXPECT_EQ(next.daily.DueReward(), -1);
}

// Kills at every save of the claim, and again at every save of the start after it: whatever
// the disk then holds, the next start finds the 1100 chips the player owns, no more, no less.
// The reward may be taken in the middle of a round, with chips on the table that every save
// counts on the balance.
TEST_F(DailyRewardClaimTest, AKillAtAnySaveNeitherLosesNorPaysTwice) {
    for (const std::int64_t onTable : {0, 50}) {
        for (int claimWrites = 0;; ++claimWrites) {
            SCOPED_TRACE(std::to_string(onTable) + " on the table, killed after " +
                         std::to_string(claimWrites) + " saves of the claim");
            auto run = CopyOf(*disk);
            auto killed = std::make_shared<KilledFolder>(run, claimWrites);
            {
                Game game(killed);
                game.data.AddCoin(-onTable);
                game.data.SetChipsOnTable(onTable);
                DailyRewardClaim::Claim(game.daily, game.data, game.settings);
            }
            EXPECT_EQ(Owned(run), 1100);
            for (int startWrites = 0;; ++startWrites) {
                SCOPED_TRACE("and after " + std::to_string(startWrites) + " saves of the next start");
                auto restart = CopyOf(*run);
                auto killedAgain = std::make_shared<KilledFolder>(restart, startWrites);
                { Game game(killedAgain); }
                EXPECT_EQ(Owned(restart), 1100);
                if (!killedAgain->killed) break;
            }
            {
                Game game(run);
                DailyRewardClaim::Claim(game.daily, game.data, game.settings);
                EXPECT_EQ(game.data.Coin(), 1100) << "claimed again after the restart";
            }
            if (!killed->killed) break;
        }
    }
}

TEST_F(DailyRewardClaimTest, ANoteCreditsOnlyWhatTheRecordsShowIsOwed) {
    const std::string today = Game(CopyOf(*disk)).daily.Record()->StartDay;
    struct Case {
        const char* name;
        std::string note;
        bool taken;  // the run's record says the reward was taken
        std::int64_t credited;
    };
    const Case cases[] = {
        {"the chips owed", today + "|100|1000", true, 100},
        {"the chips already in the balance", today + "|100|900", true, 0},
        {"the reward still due", today + "|100|1000", false, 0},
        {"another day's note", "12/01/2020 10:00:00|100|1000", true, 0},
        {"a balance neither before nor after", today + "|100|500", true, 0},
        {"no chips", today + "|0|1000", true, 0},
        {"not a claim", "soon", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = CopyOf(*disk);
        Engine::KeyValueStore settings(*folder);
        GameDataManager data(folder);
        CheckDailyReward daily(folder);
        data.Load();
        daily.Load();
        if (c.taken) daily.GetReward();
        settings.SetString(DailyRewardClaim::Key, c.note);
        EXPECT_EQ(DailyRewardClaim::Resume(daily, data, settings), c.credited);
        EXPECT_EQ(data.Coin(), 1000 + c.credited);
        EXPECT_FALSE(Engine::KeyValueStore(*folder).HasKey(DailyRewardClaim::Key)) << "forgotten on disk";
        EXPECT_EQ(Game(CopyOf(*folder)).data.Coin(), 1000 + c.credited) << "saved";
    }
}
