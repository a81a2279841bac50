#include "platform/games/OfflineGamesService.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "platform/games/GamesServiceDispatcher.h"

namespace Platform::Games {

namespace {

std::shared_ptr<OfflineGamesService>& Installed() {
    static std::shared_ptr<OfflineGamesService> service = std::make_shared<OfflineGamesService>();
    return service;
}

std::string TodayUtc() {
    const auto days = std::chrono::floor<std::chrono::days>(Engine::Clock::UtcNow());
    const std::chrono::year_month_day date{days};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

OfflineGamesService& OfflineGamesService::Current() {
    return *Installed();
}

void OfflineGamesService::SetCurrent(std::shared_ptr<OfflineGamesService> service) {
    Installed() = service ? std::move(service) : std::make_shared<OfflineGamesService>();
}

void OfflineGamesService::Initialize(const GamesClientConfiguration& configuration) {
    _configuration = configuration;
    _initialized = true;
    Debug("initialized");
}

void OfflineGamesService::Activate() {
    _active = true;
    Debug("activated as the social platform");
}

void OfflineGamesService::Authenticate(Completion completion) {
    const bool success = _initialized && _active;
    if (success && !_authenticated) {
        _authenticated = true;
        if (_configuration.requestIdToken) _idToken = "offline-player";
    }
    Debug(success ? "local player signed in" : "sign-in refused: the service is not initialized and active");
    Post(std::move(completion), success);
}

void OfflineGamesService::ReportScore(std::int64_t score, std::string_view leaderboardId,
                                      Completion completion) {
    bool success = false;
    if (!_authenticated)
        Debug("score " + std::to_string(score) + " for " + std::string(leaderboardId) +
              " refused: nobody is signed in");
    else if (leaderboardId.empty())
        Debug("score " + std::to_string(score) + " refused: no leaderboard identifier");
    else
        success = Store().Report(leaderboardId, score, TodayUtc());
    if (success) Debug("score " + std::to_string(score) + " reported to " + std::string(leaderboardId));
    Post(std::move(completion), success);
}

void OfflineGamesService::ShowLeaderboardUI() {
    if (!_authenticated) {
        Debug("leaderboard screen refused: nobody is signed in");
        return;
    }
    if (Engine::SceneManager::GetSceneByName(OverlaySceneName) != nullptr) return;
    Store();  // read the scores now, on the caller's data folder
    Engine::SceneManager::LoadScene(OverlaySceneName, Engine::LoadSceneMode::Additive);
}

void OfflineGamesService::DefineLeaderboard(std::string id, std::string title) {
    for (auto& board : _leaderboards)
        if (board.id == id) {
            board.title = std::move(title);
            return;
        }
    _leaderboards.push_back({std::move(id), std::move(title)});
}

LeaderboardStore& OfflineGamesService::Store() {
    if (!_store) {
        _folder = Engine::DataFolder::Current();
        _store = std::make_unique<LeaderboardStore>(*_folder);
    }
    return *_store;
}

void OfflineGamesService::Post(Completion completion, bool success) {
    if (!completion) return;
    if (!_dispatcher) {
        Engine::Node* node = Engine::SceneManager::CreateNode("[Platform.Games.GamesServiceDispatcher]");
        _dispatcher = node->AddComponent<GamesServiceDispatcher>();
        Engine::SceneManager::DontDestroyOnLoad(node);
    }
    _pending.push_back([completion = std::move(completion), success] { completion(success); });
}

void OfflineGamesService::DeliverPending() {
    // Completions queued by these completions wait for the next frame.
    std::vector<std::function<void()>> due = std::move(_pending);
    _pending.clear();
    for (auto& completion : due) completion();
}

void OfflineGamesService::Debug(const std::string& line) const {
    if (_debugLog) Engine::Log::Debug("Games service: " + line);
}

}  // namespace Platform::Games
