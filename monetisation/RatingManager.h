#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

// Asks the player to rate the game: "ShowRating" goes out on the bus at the 6th finished
// round of a run, then every 6 rounds, never again once the player agreed, and not within 5
// whole days of a decline. It asks only at the end of a won round (a won level ends on one):
// a player who has just lost is in no mood to rate, so a prompt that is due waits for the next
// win. The answers are kept in the key-value settings store ("Rated",
// "RatingDate"); the round count lives in memory only.
//
// A component on the node "RatingManager", made by the first GetInstance() and kept across
// scene loads.
class RatingManager final : public Engine::Component {
public:
    static constexpr std::int32_t _GAME_SHOW = 6;
    static constexpr std::int32_t _DAY_LIMIT = 5;
    static constexpr std::string_view _RATING_DATE = "RatingDate";
    static constexpr std::string_view _RATED = "Rated";

    static RatingManager& GetInstance();

    // One finished round; `won` when the player won it.
    void CountGame(bool won);
    // The player agreed: opens the store page and never asks again.
    void OnYesClick();
    // The player declined: remembers when.
    void OnNoClick();

private:
    std::int32_t _count = 0;
};
