#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {
class KeyValueStore;
}
class CheckDailyReward;
class GameDataManager;

// Taking the day's reward changes two records, each saved on its own: the run's (the reward
// taken) and the player's (the chips credited). A kill between the two saves would lose the
// chips, or pay them twice had the order been the other way. So a claim first saves the
// balance and notes in the settings store which day's reward it takes, how many chips, and
// that saved balance; the two saves follow, then the note is forgotten. A start that still
// finds the note can tell from the records how far the claim got and finishes it: the reward
// still due means nothing happened; taken with the balance as noted means the chips are owed;
// taken with the chips already in the balance means only the note was left.
class DailyRewardClaim {
public:
    static constexpr std::string_view Key = "DailyRewardClaim";

    // Takes the day's reward and credits it, saving as above; the chips, or -1 when no reward
    // is due (so a second claim of the same day pays nothing).
    static std::int64_t Claim(CheckDailyReward& daily, GameDataManager& data,
                              Engine::KeyValueStore& settings);
    // Finishes a claim a kill cut short; the chips credited now (0 for none). Both records
    // must be loaded.
    static std::int64_t Resume(CheckDailyReward& daily, GameDataManager& data,
                               Engine::KeyValueStore& settings);
};
