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
        _titleLabels[i]->SetText(achievements[i].title);
        const AchievementEntry* entry = service.AchievementProgress().Find(achievements[i].id);
        if (entry == nullptr) {
            _valueLabels[i]->SetText("0%");
            _dateLabels[i]->SetText("Not started yet");
        } else if (entry->Completed()) {
            _valueLabels[i]->SetText("Unlocked");
            _dateLabels[i]->SetText("Unlocked on " + entry->completedDate);
        } else {
            _valueLabels[i]->SetText(FormatProgress(entry->progress));
            _dateLabels[i]->SetText("Last step on " + entry->lastDate);
        }
    }
}

std::string AchievementsOverlay::FormatProgress(double percent) {
    // Rounded down to a tenth: 99.99% must not read as done.
    const double tenths = std::floor(percent * 10.0);
    char text[32];
    if (std::fmod(tenths, 10.0) == 0)
        std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
    else
        std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
    return text;
}

}  // namespace Platform::Games
