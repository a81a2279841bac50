#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/storage/MemoryDataFolder.h"
#include "framework/data/database/GameDatabaseManager.h"
#include "framework/data/database/JsonReader.h"
#include "framework/data/database/JsonWriter.h"
#include "framework/data/player/InventoryItem.h"
#include "framework/data/player/PlayerInventory.h"
#include "framework/data/profile/MemoryCached.h"

namespace {

using TarnFramework::GameDatabase::GameDatabaseManager;
using TarnFramework::Player::Inventory::InventoryItem;
using TarnFramework::Player::Inventory::PlayerInventory;

// A lookup in a cache of 10,000 live entries of staggered lifespans. Goal: under 50 us a call.
void CacheGetAmongLiveEntries(benchmark::State& state) {
    Zelvane::App::Core::Data::MemoryCached cache;
    const int entries = static_cast<int>(state.range(0));
    for (int i = 0; i < entries; ++i)
        cache.Set("key" + std::to_string(i), std::make_shared<int>(i), 3600 + i);
    int i = 0;
    for (auto _ : state) {
        auto found = cache.Get<int>("key" + std::to_string(i));
        benchmark::DoNotOptimize(found);
        i = (i + 7919) % entries;
    }
}
BENCHMARK(CacheGetAmongLiveEntries)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// A save and a load (by a new store, so from the file) of an inventory of 1,000 items on a
// memory folder. Goal: under 2 ms the pair.
void InventorySaveAndLoad(benchmark::State& state) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    auto inventory = std::make_shared<PlayerInventory>();
    for (int i = 0; i < state.range(0); ++i)
        inventory->AddItem("item" + std::to_string(i),
                           std::make_shared<InventoryItem>("item" + std::to_string(i), i));
    const auto makeStore = [&] {
        using namespace TarnFramework::GameDatabase::Data::JSONData;
        return GameDatabaseManager(std::make_shared<JsonWriter>(), std::make_shared<JsonReader>(), nullptr,
                                   folder);
    };
    for (auto _ : state) {
        if (!makeStore().Save(inventory)) state.SkipWithError("the save failed");
        auto loaded = makeStore().Load<PlayerInventory>();
        if (loaded == nullptr || loaded->Items().size() != inventory->Items().size())
            state.SkipWithError("the load lost items");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(InventorySaveAndLoad)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace
