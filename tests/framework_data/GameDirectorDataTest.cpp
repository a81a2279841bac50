/*
 * Checks how GameDirector makes, keeps and replaces its database, inventory and daily rewarder.
 * The fixture makes a fresh in-memory folder the current one, so the director's database and a
 * store built with MakeStore on that folder work on the same files. What the director hands out
 * stays the same from call to call until it is set anew or the singleton registry is reset, which
 * the fixture does after each test.
 */
#include <gtest/gtest.h>

#include "framework/data/player/InventoryItem.h"
#include "framework/systems/GameDirector.h"
#include "services/SingletonRegistry.h"
#include "tests/framework_data/DataFixture.h"

using namespace DataTests;
using TarnFramework::Gameplay::GameDirector;
using TarnFramework::Player::Inventory::InventoryItem;

namespace {

class GameDirectorData : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the registry is emptied while the scoped
    // folder still stands.
    ~GameDirectorData() override { TarnFramework::Singleton::SingletonRegistry::ResetAll(); }
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::ScopedDataFolder scope{folder};
};

}  // namespace

TEST_F(GameDirectorData, TheDatabaseIsMadeOnceOnTheCurrentFolder) {
    const auto database = GameDirector::GameDatabase();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(GameDirector::GameDatabase(), database);
    EXPECT_TRUE(folder->Names().empty()) << "made without writing";
    auto inventory = GameDirector::Inventory();
    inventory->AddItem("gold", std::make_shared<InventoryItem>("gold", 3));
    ASSERT_TRUE(database->Save(inventory));
    EXPECT_NE(folder->Find("/GameDatabase/file_-349967775_v_0_0_0"), nullptr);

    std::shared_ptr own = MakeStore(folder);
    GameDirector::SetDatabaseManager(own);
    EXPECT_EQ(GameDirector::GameDatabase(), own);
}

TEST_F(GameDirectorData, RewarderAndInventoryAreTheStoredRecordsWhenThereAreSome) {
    {
        // The store ends with this block, so the director has to find the record in the folder.
        auto store = MakeStore(folder);
        auto inventory = std::make_shared<TarnFramework::Player::Inventory::PlayerInventory>();
        inventory->AddItem("gold", std::make_shared<InventoryItem>("gold", 4));
        ASSERT_TRUE(store->Save(inventory));
    }
    const auto inventory = GameDirector::Inventory();
    EXPECT_TRUE(inventory->CheckHasItem("gold"));
    EXPECT_EQ(GameDirector::Inventory(), inventory);
    const auto daily = GameDirector::DailyRewarder();
    ASSERT_NE(daily, nullptr) << "none stored: a new one";
    EXPECT_EQ(daily->CurrentSession(), 0);

    auto mine = std::make_shared<GameDirector::DailyReward>();
    GameDirector::SetDailyRewarder(mine);
    EXPECT_EQ(GameDirector::DailyRewarder(), mine);
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    // `mine` still holds the earlier object, so a new rewarder cannot come to lie at the same
    // address.
    EXPECT_NE(GameDirector::DailyRewarder(), mine) << "forgotten between tests";
}
