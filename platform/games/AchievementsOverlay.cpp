/*
 * Fills the achievements screen from the games service and turns percentages into text. Fill takes
 * the defined achievements in order, looks up the stored progress by identifier and picks one of
 * three row texts: not started, unlocked or under way.
 */
#include "platform/games/AchievementsOverlay.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/ComponentRegistry.h"
#include "platform/games/OfflineGamesService.h"

namespace Platform::Games {

BJ_REGISTER_COMPONENT(AchievementsOverlay);

std::string_view AchievementsOverlay::SceneName() const {
    return OfflineGamesService::AchievementsSceneName;
}

void AchievementsOverlay::Fill() {
    OfflineGamesService& service = OfflineGamesService::Current();
    const auto& achievements = service.Achievements();
    const std::size_t shown = ShowRows(achievements.size(), "Achievements screen", "achievements");
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string& title = achievements[i].title;
        // An achievement reported at 0 percent has an entry, so it shows the date of its last step
        // instead of "Not started yet".
        const AchievementEntry* entry = service.AchievementProgress().Find(achievements[i].id);
        if (entry == nullptr)
            SetRow(i, title, "0%", "Not started yet");
        else if (entry->Completed())
            SetRow(i, title, "Unlocked", "Unlocked on " + entry->completedDate);
        else
            SetRow(i, title, FormatProgress(entry->progress), "Last step on " + entry->lastDate);
    }
}

std::string AchievementsOverlay::FormatProgress(double percent) {
    // Rounded down to a tenth: 99.99% must not read as done.
    const double tenths = std::floor(percent * 10.0);
    // 12.57 gives 125 tenths and reads "12.5%"; 45.04 gives 450 tenths, a whole percentage, and
    // reads "45%".
    char text[32];
    if (std::fmod(tenths, 10.0) == 0)
        std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
    else
        std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
    return text;
}

}  // namespace Platform::Games
