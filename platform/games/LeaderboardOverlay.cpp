/*
 * Fills the leaderboard screen from the games service and formats scores with dots between groups
 * of three digits. Fill walks the defined leaderboards in order, looks up the best score by
 * identifier and writes a placeholder row where nothing was reported.
 */
#include "platform/games/LeaderboardOverlay.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/games/OfflineGamesService.h"

namespace Platform::Games {

BJ_REGISTER_COMPONENT(LeaderboardOverlay);

std::string_view LeaderboardOverlay::SceneName() const {
    return OfflineGamesService::OverlaySceneName;
}

void LeaderboardOverlay::Fill() {
    OfflineGamesService& service = OfflineGamesService::Current();
    const auto& boards = service.Leaderboards();
    // The layout may have fewer rows than there are leaderboards, and SetRow relies on the index
    // staying below this count.
    const std::size_t shown = ShowRows(boards.size(), "Leaderboard screen", "leaderboards");
    for (std::size_t i = 0; i < shown; ++i) {
        if (const LeaderboardEntry* entry = service.Store().Find(boards[i].id))
            SetRow(i, boards[i].title, FormatScore(entry->best), "Best on " + entry->bestDate);
        else
            SetRow(i, boards[i].title, "-", "No score yet");
    }
}

std::string LeaderboardOverlay::FormatScore(std::int64_t score) {
    const bool negative = score < 0;
    // Through the unsigned magnitude: the lowest 64-bit value has no positive counterpart.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(score) : static_cast<std::uint64_t>(score);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: 12500 has three left at i =
        // 2 and becomes 12.500. Without i > 0, 500 would become .500.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back('.');
        grouped.push_back(digits[i]);
    }
    return negative ? "-" + grouped : grouped;
}

}  // namespace Platform::Games
