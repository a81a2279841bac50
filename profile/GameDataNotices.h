#pragma once

#include <cstdint>
#include <functional>

// What the data store tells the rest of the game. The store knows neither the bus nor the
// sound player, so that it and the rules above it build and link without the engine's
// window, renderer and audio: the game ties these to both at start-up (GameDataWiring), and a
// test may listen here itself. An empty notice does nothing.
//
// Process-wide and read by every thread of play: set them before a store is used on another
// thread, never while one is.
struct GameDataNotices {
    // After every `AddCoin` of any store, with the new balance.
    std::function<void(std::int64_t)> BalanceChanged;
    // After the first `Load` of the process-wide store.
    std::function<void()> ProcessStoreLoaded;

    static GameDataNotices& Current();
};
