/*
 * Exercises the player's profile: the balance, the level, the statistics and the choice of table.
 * Calling StartGame again stands for a restart, so what the new manager shows has come from the
 * files or the defaults and not from the earlier manager's memory. Balance changes are announced
 * on a message bus, or to a bound listener in its place, and saves can be held back and released
 * together.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/storage/MemoryDataFolder.h"
#include "profile/GameDataWiring.h"
#include "profile/TableSetting.h"
#include "services/TarnMessenger.h"
#include "services/TarnMessengerState.h"
#include "tests/profile/ProfileFixture.h"

namespace {

std::vector<std::int64_t> ChipValues(const GameDataManager& manager) {
    std::vector<std::int64_t> values;
    for (const auto& chip : manager.GetChipSettings()) values.push_back(chip.Coin);
    return values;
}

}  // namespace

TEST_F(ProfileTest, AFirstStartCreatesBothFilesFromTheDefaultsAndARestartReadsThemBack) {
    {
        // The first manager lives only in this block, so the values compared after it must have
        // passed through the two files.
        auto game = StartGame();
        EXPECT_EQ(game->Coin(), 1000);
        EXPECT_EQ(game->Player().CurrentLevel, 0);
        EXPECT_EQ(game->Statistic(), StatisticData{});
        EXPECT_EQ(game->CurrentTable(), game->GetTableSetting().QuickPlayTable);
        EXPECT_TRUE(std::filesystem::exists(FileAt(GameDataManager::PlayerFileName)));
        EXPECT_TRUE(std::filesystem::exists(FileAt(GameDataManager::StatisticFileName)));
        EXPECT_EQ(game->GetPlayerSavePath(), DataPath().string() + "/PlayerData.dat");
        EXPECT_EQ(game->GetStatisticPath(), DataPath().string() + "/StatisticData.dat");

        game->AddCoin(-250);
        game->Player().CurrentLevel = 3;
        game->LogWin();
        game->LogBust();
        game->LogTime();
        game->LogHighestBet(250);
        game->LogHighestGain(500);
        ASSERT_TRUE(game->SaveStatisticData());
        ASSERT_TRUE(game->SavePlayerData());
    }
    auto game = StartGame();
    // The balance is the default 1000 less 250. In the statistics below, the three logged events
    // give the ones, and 250 and 500 are the highest bet and gain.
    EXPECT_EQ(game->Player(), (PlayerData{750, 3}));
    EXPECT_EQ(game->Statistic(), (StatisticData{1, 1, 0, 0, 0, 1, 250, 500}));
}

TEST_F(ProfileTest, ASecondLoadChangesNothing) {
    auto game = StartGame();
    game->AddCoin(5);
    game->PlayTableAtIndex(1);
    // The 5 chips and the table choice were never saved, so a Load that read the files again would
    // bring back 1000 chips and the quick-play table.
    game->Load();
    EXPECT_EQ(game->Coin(), 1005);
    EXPECT_EQ(game->CurrentTable().Min, 1000);
}

TEST_F(ProfileTest, TheBalanceNeverGoesBelowZero) {
    struct Case {
        std::int64_t start;
        std::int64_t add;
        std::int64_t expected;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so negating the amount before comparing it
    // would overflow. At the other end INT64_MAX - 1 + 5 would overflow too, so the limit has to
    // be applied before the sum is formed.
    const Case cases[] = {
        {1000, -1000, 0},     {1000, -1001, 0},
        {1000, INT64_MIN, 0}, {1000, 0, 1000},
        {1000, 24, 1024},     {INT64_MAX - 1, 5, INT64_MAX},  // saturates rather than wrapping negative
    };
    auto game = StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        // Written straight into the record, so the start value does not depend on AddCoin, which
        // is what the case tests.
        game->Player().Coin = c.start;
        game->AddCoin(c.add);
        EXPECT_EQ(game->Coin(), c.expected);
    }
}

TEST_F(ProfileTest, HighestBetAndGainKeepTheMaximum) {
    auto game = StartGame();
    // Each pair holds the value logged and the maximum expected after it. The steps build on one
    // another: 50 after 100 and -5 after 101 must change nothing.
    const std::pair<std::int64_t, std::int64_t> steps[] = {
        {100, 100}, {100, 100}, {50, 100}, {101, 101}, {-5, 101}};
    for (const auto& [logged, expected] : steps) {
        game->LogHighestBet(logged);
        game->LogHighestGain(logged);
        EXPECT_EQ(game->Statistic().HighestBet, expected);
        EXPECT_EQ(game->Statistic().HighestGain, expected);
    }
}

TEST_F(ProfileTest, TheCurrentTableDecidesChipsOffersAndOutOfMoney) {
    auto game = StartGame();
    EXPECT_EQ(ChipValues(*game), (std::vector<std::int64_t>{10, 50, 100}));
    EXPECT_EQ(game->GetChipSettings()[1].Icon, "Sprites/Chips/Chip_50");
    EXPECT_EQ(game->GetRewardCoin(), 200);
    EXPECT_EQ(game->GetContinueCoin(), 300);

    game->PlayTableAtIndex(0);
    EXPECT_EQ(ChipValues(*game), (std::vector<std::int64_t>{100, 10, 50})) << "in the table's Bet order";
    EXPECT_EQ(game->GetRewardCoin(), 400);
    EXPECT_EQ(game->GetContinueCoin(), 500);
    // The first chip in this table's order is 100, although 10 is the smallest, so 100 chips are
    // enough to play on and 99 are not.
    game->Player().Coin = 100;
    EXPECT_FALSE(game->IsOutOfMoney()) << "exactly the first chip";
    game->Player().Coin = 99;
    EXPECT_TRUE(game->IsOutOfMoney());

    game->PlayTableAtIndex(7);  // no such table: logged, the choice stays
    EXPECT_EQ(game->GetRewardCoin(), 400);
    game->QuickPlay();
    EXPECT_EQ(game->GetRewardCoin(), 200);
    // The balance is still 99, but the quick-play table's first chip is 10, so the same player can
    // play again.
    EXPECT_FALSE(game->IsOutOfMoney());
}

// The choice lives only in the manager that made it, and a restart begins at the quick-play table.
TEST_F(ProfileTest, TheTableChoiceIsNotRemembered) {
    StartGame()->PlayTableAtIndex(1);
    EXPECT_EQ(StartGame()->CurrentTable(), StartGame()->GetTableSetting().QuickPlayTable);
}

TEST(GameDataManagerInstance, IsPerThreadWhenOverridden) {
    GameDataManager mine(std::make_shared<Engine::MemoryDataFolder>());
    ScopedGameDataManager scope(mine);
    EXPECT_EQ(&GameDataManager::Instance(), &mine);
    GameDataManager* seenElsewhere = nullptr;
    // The join comes before the comparison, so the other thread has finished writing the pointer
    // when it is read.
    std::thread([&] { seenElsewhere = &GameDataManager::Instance(); }).join();
    EXPECT_NE(seenElsewhere, &mine);
}

TEST(GameDataManagerMemory, SavesWithoutTouchingTheDisk) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    GameDataManager game(folder);
    game.Load();
    game.AddCoin(10);
    ASSERT_TRUE(game.SavePlayerData());
    // Ends the test when nothing was stored, because the next line dereferences the result.
    ASSERT_NE(folder->Find("/PlayerData.dat"), nullptr);
    EXPECT_EQ(PlayerData::Deserialize(*folder->Find("/PlayerData.dat")).Coin, game.Coin());
    EXPECT_EQ(game.GetPlayerSavePath(), "memory:/PlayerData.dat");
}

namespace {

// Keeps each balance in order of arrival, so a test can check how many messages came as well as
// their values.
struct CoinListener {
    void UpdateCoin(std::int64_t coin) { seen.push_back(coin); }
    std::vector<std::int64_t> seen;
};

}  // namespace

TEST_F(ProfileTest, EveryBalanceChangeBroadcastsTheNewBalance) {
    using TarnFramework::Messenger::TarnMessenger;
    GameDataWiring::Install();
    TarnFramework::Messenger::TarnMessengerState bus;
    // Redirects messages to the local bus until the scope ends. The bus is declared first so that
    // it outlives the override that refers to it.
    TarnFramework::Singleton::ScopedInstanceOverride<TarnFramework::Messenger::TarnMessengerState> scope(bus);
    auto game = StartGame();
    CoinListener listener;
    TarnMessenger::AddEvent("UpdatePlayerCoin", &listener, &CoinListener::UpdateCoin);
    game->AddCoin(-400);
    game->AddCoin(0);
    game->AddCoin(-5000);
    game->AddCoin(70);
    // Adding 0 still sends a message, hence 600 twice. The loss of 5000 stops at 0, so the 70
    // added next gives 70 and not a sum with the lost remainder.
    EXPECT_EQ(listener.seen, (std::vector<std::int64_t>{600, 600, 0, 70}))
        << "the clamped balance, every time";
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", &listener, &CoinListener::UpdateCoin);
}

TEST_F(ProfileTest, ABoundBalanceListenerIsToldInPlaceOfTheBus) {
    using TarnFramework::Messenger::TarnMessenger;
    GameDataWiring::Install();
    TarnFramework::Messenger::TarnMessengerState bus;
    TarnFramework::Singleton::ScopedInstanceOverride<TarnFramework::Messenger::TarnMessengerState> scope(bus);
    auto game = StartGame();
    CoinListener broadcast;
    TarnMessenger::AddEvent("UpdatePlayerCoin", &broadcast, &CoinListener::UpdateCoin);
    std::vector<std::int64_t> bound;
    // While this listener is bound, the two changes that follow reach it alone and the one on the
    // bus hears nothing.
    game->BindBalanceListener([&](std::int64_t coin) { bound.push_back(coin); });
    game->AddCoin(-400);
    game->AddCoin(-5000);
    game->BindBalanceListener({});
    game->AddCoin(70);
    EXPECT_EQ(bound, (std::vector<std::int64_t>{600, 0}));
    EXPECT_EQ(broadcast.seen, (std::vector<std::int64_t>{70}))
        << "the bus again once the listener is unbound";
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", &broadcast, &CoinListener::UpdateCoin);
}

// Held saves leave the files as they were until they are released; then both records are
// written once, the balance with the chips on the table as any save writes it, and saves go
// straight to the files again.
TEST_F(ProfileTest, HeldSavesReachTheFilesWhenReleased) {
    auto game = StartGame();
    game->HoldSaves();
    game->AddCoin(-250);
    game->SetChipsOnTable(100);
    game->LogWin();
    // A held save reports success although the file has not been written yet, so true here does
    // not mean the data is on the disk.
    EXPECT_TRUE(game->SavePlayerData());
    EXPECT_TRUE(game->SaveStatisticData());
    {
        // A second manager on the same files shows what the disk holds, independent of what the
        // first one has in memory.
        auto files = StartGame();
        EXPECT_EQ(files->Coin(), 1000);
        EXPECT_EQ(files->Statistic(), StatisticData{});
    }
    EXPECT_TRUE(game->ReleaseSaves());
    {
        auto files = StartGame();
        // The balance is 1000 - 250 = 750, and the save adds the 100 chips on the table, which
        // makes 850.
        EXPECT_EQ(files->Coin(), 850);
        EXPECT_EQ(files->Statistic().TotalWin, 1);
    }
    // Clearing the table does not pay its 100 chips back into the balance, so the 750 less 50 is
    // saved as 700.
    game->SetChipsOnTable(0);
    game->AddCoin(-50);
    ASSERT_TRUE(game->SavePlayerData());
    EXPECT_EQ(StartGame()->Coin(), 700);
}
