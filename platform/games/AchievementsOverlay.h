#pragma once

#include <string>

#include "platform/games/GamesOverlay.h"

namespace Platform::Games {

// The games service's achievements screen ("AchievementsOverlay" scene, loaded over the game):
// one row per defined achievement with the player's progress ("45%", or "Unlocked") and the
// date of the latest step. Rows beyond the defined achievements are hidden.
class AchievementsOverlay final : public GamesOverlay {
public:
    // "45%", "12.5%": progress as the screen shows it, at most one decimal.
    static std::string FormatProgress(double percent);

protected:
    std::string_view SceneName() const override;
    void Fill() override;
};

}  // namespace Platform::Games
