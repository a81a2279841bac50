#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {
class KeyValueStore;
}
class GameDataManager;

// Chips staked at the table when the game went to the background. A phone may end a game in
// the background without a word; the table then never gets to give its unsettled stake back,
// and the balance saved at the focus loss lacks it. So the amount is noted in the settings
// store at the focus loss and forgotten as soon as the game is back or the table gives the
// stake back itself; a start that still finds it gives the chips back.
//
// Forgetting always reaches the disk before the chips are credited, so a crash between the
// two loses the stake (as before this note existed) rather than paying it twice.
class StakeAside {
public:
    static constexpr std::string_view Key = "StakeAside";

    // Notes `chips` (nothing when 0 or less) in place of what was noted before.
    static void Keep(Engine::KeyValueStore& settings, std::int64_t chips);
    static void Forget(Engine::KeyValueStore& settings);
    // Gives a noted stake back to the balance and saves it; the chips given back (0 for none).
    // A note that cannot be forgotten on disk stays for the next start instead of being paid.
    static std::int64_t Restore(Engine::KeyValueStore& settings, GameDataManager& data);
};
