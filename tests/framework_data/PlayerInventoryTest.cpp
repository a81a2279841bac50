/*
 * Checks the two bags of PlayerInventory, items and settings, in memory and through a save and
 * load. The first test follows one inventory through adding, overriding and making items on
 * demand. The second saves a mixed inventory to a memory folder, reads the raw JSON, then loads it
 * with another store. It ends with hand-written files that must load or be refused.
 */
#include <gtest/gtest.h>

#include "framework/data/player/CurrentGameInventory.h"
#include "framework/data/player/InventoryItem.h"
#include "framework/data/player/PlayerInventory.h"
#include "tests/framework_data/DataFixture.h"

using namespace DataTests;
using namespace TarnFramework::Player::Inventory;

namespace {

float ValueOf(const PlayerInventory& inventory, const char* name) {
    // `name` must hold an InventoryItem: for an item of another class the cast gives null.
    return std::dynamic_pointer_cast<InventoryItem>(inventory.GetItem(name))->Value;
}

}  // namespace

TEST(PlayerInventory, AddsOverridesAndMakesItemsOnFirstAsk) {
    PlayerInventory inventory;
    inventory.AddItem("gold", std::make_shared<InventoryItem>("gold", 5));
    inventory.AddItem("gold", std::make_shared<InventoryItem>("gold", 9));
    EXPECT_EQ(ValueOf(inventory, "gold"), 5) << "the first item stays";
    inventory.OverrideItem("gold", std::make_shared<InventoryItem>("gold", 7));
    inventory.OverrideItem("gems", std::make_shared<InventoryItem>("gems", 1));
    EXPECT_EQ(ValueOf(inventory, "gold"), 7);
    EXPECT_FALSE(inventory.CheckHasItem("gems")) << "override adds nothing";

    // The override above left "gems" absent, so this call has to make the item, with the value 0.
    const auto made = inventory.Lazy_GetItem<InventoryItem>("gems");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Value, 0);
    EXPECT_EQ(inventory.GetItem("gems"), made) << "stored under the name";
    inventory.AddItem("state", std::make_shared<CurrentGameInventory>());
    // Capturing starts just before the call, so an error found here comes from asking for "state"
    // as the wrong class.
    TestSupport::LogCapture log;
    EXPECT_EQ(inventory.Lazy_GetItem<InventoryItem>("state"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "\"state\""));

    inventory.AddSetting("volume", std::make_shared<InventoryItem>("volume", 0.5f));
    EXPECT_EQ(inventory.GetItem("volume"), nullptr) << "settings are a bag of their own";
    EXPECT_NE(inventory.GetSetting("volume"), nullptr);
}

TEST(PlayerInventory, StoresItemsWithTheirClass) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    auto inventory = std::make_shared<PlayerInventory>();
    // 2.5 and 0.5 have exact binary forms, so the float survives the trip through JSON and can be
    // compared for equality.
    inventory->AddItem("gold", std::make_shared<InventoryItem>("gold", 2.5f));
    auto state = std::make_shared<CurrentGameInventory>();
    state->IsGameOver = true;
    inventory->AddItem("state", state);
    inventory->AddSetting("volume", std::make_shared<InventoryItem>("volume", 0.5f));
    ASSERT_TRUE(MakeStore(folder)->Save(inventory));

    const auto* file = folder->Find("/GameDatabase/file_-349967775_v_0_0_0");
    ASSERT_NE(file, nullptr);
    const auto json = nlohmann::json::parse(Text(*file));
    // The whole object is compared, so an extra or missing key fails as well as a wrong value.
    EXPECT_EQ(json["_playerInventory"]["gold"],
              (nlohmann::json{{"$type", "InventoryItem"}, {"Name", "gold"}, {"Value", 2.5}}));
    EXPECT_EQ(json["_playerInventory"]["state"]["$type"], "CurrentGameInventory");

    // A second store on the same folder, so the items come from the file and not from objects the
    // first one holds.
    const auto loaded = MakeStore(folder)->Load<PlayerInventory>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(ValueOf(*loaded, "gold"), 2.5f);
    EXPECT_TRUE(std::dynamic_pointer_cast<CurrentGameInventory>(loaded->GetItem("state"))->IsGameOver);
    EXPECT_EQ(std::dynamic_pointer_cast<InventoryItem>(loaded->GetSetting("volume"))->Value, 0.5f);

    // An unknown class or an item of the wrong shape make the file damaged; unknown keys do not.
    const struct {
        // Refused in turn: a class name not known, no "$type" at all, a text where a number
        // belongs, and a list where the bag is an object.
        const char* json;
        bool loads;
    } cases[] = {
        {R"({"_playerInventory": {"x": {"$type": "Sword"}}})", false},
        {R"({"_playerInventory": {"x": {"Name": "x"}}})", false},
        {R"({"_playerInventory": {"x": {"$type": "InventoryItem", "Value": "many"}}})", false},
        {R"({"_playerInventory": [], "_playerSetting": {}})", false},
        {R"({"_playerInventory": {"x": {"$type": "InventoryItem", "Value": 1, "Colour": "red"}}, "more": 1})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto other = std::make_shared<Engine::MemoryDataFolder>();
        // The path is the one Save wrote to above, which is where Load looks for this class.
        other->Put("/GameDatabase/file_-349967775_v_0_0_0", TestSupport::Bytes(c.json));
        EXPECT_EQ(MakeStore(other)->Load<PlayerInventory>() != nullptr, c.loads);
    }
}
