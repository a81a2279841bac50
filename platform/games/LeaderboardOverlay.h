#pragma once

#include <cstdint>
#include <string>

#include "platform/games/GamesOverlay.h"

namespace Platform::Games {

// The games service's leaderboard screen ("LeaderboardOverlay" scene, loaded over the game):
// one row per defined leaderboard with the player's best score and the date it was reached.
// Rows beyond the defined leaderboards are hidden.
class LeaderboardOverlay final : public GamesOverlay {
public:
    // "12.500": scores grouped as the game writes every amount.
    static std::string FormatScore(std::int64_t score);

protected:
    std::string_view SceneName() const override;
    void Fill() override;
};

}  // namespace Platform::Games
