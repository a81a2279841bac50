#pragma once

namespace Platform::Games {

// What the game asks of the games service when it starts it.
struct GamesClientConfiguration {
    // Hand the game an identity token for the signed-in player.
    bool requestIdToken = false;
};

}  // namespace Platform::Games
