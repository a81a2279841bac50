#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

// The player's place at the games service: signs in, reports the balance and the completed
// levels to their two leaderboards, and opens the service's leaderboard screen. Nothing goes
// to the service before Load(), which the main menu calls once per process; the service's
// answers are ignored, except that the leaderboard screen opens once sign-in has completed.
//
// A component on the node "GameCenter", made by the first GetInstance() and kept across scene
// loads.
class GameCenter final : public Engine::Component {
public:
    std::string LeaderboardID_TopCoin;
    std::string LeaderboardID_TopLevel;

    static GameCenter& GetInstance();

    void Load();
    void ShowLeaderboard();
    void ReportTopCoin(std::int64_t coin);
    void ReportTopLevel(std::int32_t level);

    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};
