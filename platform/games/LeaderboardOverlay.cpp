#include "platform/games/LeaderboardOverlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"
#include "platform/games/OfflineGamesService.h"

namespace Platform::Games {

BJ_REGISTER_COMPONENT(LeaderboardOverlay);

void LeaderboardOverlay::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_rows", _rows);
    references.Bind("_titleLabels", _titleLabels);
    references.Bind("_valueLabels", _valueLabels);
    references.Bind("_dateLabels", _dateLabels);
    references.Bind("_closeButton", _closeButton);
}

void LeaderboardOverlay::Start() {
    _closeListener = _closeButton->onClick.AddListener([this] { Close(); });
    Fill();
}

void LeaderboardOverlay::OnDestroy() {
    if (_closeButton != nullptr && _closeButton->IsAlive())
        _closeButton->onClick.RemoveListener(_closeListener);
}

void LeaderboardOverlay::Close() {
    Engine::SceneManager::UnloadScene(OfflineGamesService::OverlaySceneName);
}

void LeaderboardOverlay::Fill() {
    OfflineGamesService& service = OfflineGamesService::Current();
    const auto& boards = service.Leaderboards();
    const std::size_t rows =
        std::min({_rows.size(), _titleLabels.size(), _valueLabels.size(), _dateLabels.size()});
    if (boards.size() > rows)
        Engine::Log::Warning("Leaderboard screen shows " + std::to_string(rows) + " of " +
                             std::to_string(boards.size()) + " leaderboards");
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i]->SetActive(i < boards.size() && i < rows);
    for (std::size_t i = 0; i < boards.size() && i < rows; ++i) {
        _titleLabels[i]->SetText(boards[i].title);
        if (const LeaderboardEntry* entry = service.Store().Find(boards[i].id)) {
            _valueLabels[i]->SetText(FormatScore(entry->best));
            _dateLabels[i]->SetText("Best on " + entry->bestDate);
        } else {
            _valueLabels[i]->SetText("-");
            _dateLabels[i]->SetText("No score yet");
        }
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
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back('.');
        grouped.push_back(digits[i]);
    }
    return negative ? "-" + grouped : grouped;
}

}  // namespace Platform::Games
