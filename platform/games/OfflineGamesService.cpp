/*
 * Plays the part of a games service on the local device. Authenticate succeeds once Initialize and
 * Activate have both run, and reports and screens need that sign-in. Scores and progress go to two
 * stores created on first use, while results are queued by Post and run later by the dispatcher's
 * frame update through DeliverPending. The screens list what DefineLeaderboard and
 * DefineAchievement have registered.
 */
#include "platform/games/OfflineGamesService.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "platform/games/GamesServiceDispatcher.h"

namespace Platform::Games {

namespace {

// A function-local static is built on first use, so callers do not depend on the order in which
// globals of different files are initialized.
std::shared_ptr<OfflineGamesService>& Installed() {
    static std::shared_ptr<OfflineGamesService> service = std::make_shared<OfflineGamesService>();
    return service;
}

std::string TodayUtc() {
    // Flooring to whole days in UTC gives the same date on every device: 23:59 UTC on 1 May is
    // still 2024-05-01, even where the local date is 2 May.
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
    // Null installs a fresh service, so Current() has something to dereference. A reference taken
    // from Current() earlier stays valid only while someone still owns the old service.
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
    // Signing in again succeeds but changes nothing: whether there is a token was settled by the
    // configuration at the first sign-in.
    if (success && !_authenticated) {
        _authenticated = true;
        if (_configuration.requestIdToken) _idToken = "offline-player";
    }
    Debug(success ? "local player signed in" : "sign-in refused: the service is not initialized and active");
    // The result goes through the queue on refusal too, so the completion does not run inside this
    // call.
    Post(std::move(completion), success);
}

void OfflineGamesService::ReportScore(std::int64_t score, std::string_view leaderboardId,
                                      Completion completion) {
    bool success = false;
    // The refusals come before Store(), because creating the store reads its file; a refused
    // report touches no storage.
    if (!_authenticated)
        Debug("score " + std::to_string(score) + " for " + std::string(leaderboardId) +
              " refused: nobody is signed in");
    else if (leaderboardId.empty())
        Debug("score " + std::to_string(score) + " refused: no leaderboard identifier");
    else
        success = Store().Report(leaderboardId, score, TodayUtc());
    // `success` is also false when the store could not write its file, although the score is then
    // held in memory.
    if (success) Debug("score " + std::to_string(score) + " reported to " + std::string(leaderboardId));
    Post(std::move(completion), success);
}

void OfflineGamesService::ReportProgress(std::string_view achievementId, double progress,
                                         Completion completion) {
    bool success = false;
    const std::string what = "progress " + std::to_string(progress) + " for " + std::string(achievementId);
    // Not-a-number is turned away because clamping would let it through: comparisons with it are
    // false. Infinity does pass, and the store clamps it to 100.
    if (!_authenticated)
        Debug(what + " refused: nobody is signed in");
    else if (achievementId.empty())
        Debug(what + " refused: no achievement identifier");
    else if (std::isnan(progress))
        Debug(what + " refused: not a number");
    else
        success = AchievementProgress().Report(achievementId, progress, TodayUtc());
    if (success) Debug(what + " reported");
    Post(std::move(completion), success);
}

void OfflineGamesService::ShowLeaderboardUI() {
    ShowOverlay(OverlaySceneName, "leaderboard");
}

void OfflineGamesService::ShowAchievementsUI() {
    ShowOverlay(AchievementsSceneName, "achievements");
}

void OfflineGamesService::ShowOverlay(std::string_view sceneName, std::string_view what) {
    if (!_authenticated) {
        Debug(std::string(what) + " screen refused: nobody is signed in");
        return;
    }
    // The screen is already open; another additive load would stack a second copy on top of it.
    if (Engine::SceneManager::GetSceneByName(sceneName) != nullptr) return;
    // Read what the screen shows now, on the caller's data folder.
    Store();
    AchievementProgress();
    Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

namespace {

// Defining a known identifier again changes its title in place, so it keeps its position in the
// list and with it its row on the screen.
void Define(std::vector<OfflineGamesService::Leaderboard>& list, std::string id, std::string title) {
    for (auto& entry : list)
        if (entry.id == id) {
            entry.title = std::move(title);
            return;
        }
    list.push_back({std::move(id), std::move(title)});
}

}  // namespace

void OfflineGamesService::DefineLeaderboard(std::string id, std::string title) {
    Define(_leaderboards, std::move(id), std::move(title));
}

void OfflineGamesService::DefineAchievement(std::string id, std::string title) {
    Define(_achievements, std::move(id), std::move(title));
}

Engine::DataFolder& OfflineGamesService::Folder() {
    // Looked up once and then kept, so both stores use the same folder even if the current one
    // changes later.
    if (!_folder) _folder = Engine::DataFolder::Current();
    return *_folder;
}

LeaderboardStore& OfflineGamesService::Store() {
    if (!_store) _store = std::make_unique<LeaderboardStore>(Folder());
    return *_store;
}

AchievementStore& OfflineGamesService::AchievementProgress() {
    // Creating the store loads its file, which is why ShowOverlay calls this without using the
    // result.
    if (!_achievementStore) _achievementStore = std::make_unique<AchievementStore>(Folder());
    return *_achievementStore;
}

void OfflineGamesService::Post(Completion completion, bool success) {
    // With nobody waiting for the result, no dispatcher node is created either.
    if (!completion) return;
    if (!_dispatcher) {
        Engine::Node* node = Engine::SceneManager::CreateNode("[Platform.Games.GamesServiceDispatcher]");
        _dispatcher = node->AddComponent<GamesServiceDispatcher>();
        // Without this a scene change would take the node away, and queued results would have no
        // frame update to run them.
        Engine::SceneManager::DontDestroyOnLoad(node);
    }
    // The result is stored with the completion, so a change of state before the next frame does
    // not alter what the caller is told.
    _pending.push_back([completion = std::move(completion), success] { completion(success); });
}

void OfflineGamesService::DeliverPending() {
    // Completions queued by these completions wait for the next frame.
    std::vector<std::function<void()>> due = std::move(_pending);
    _pending.clear();
    // Looping over the local list matters: a completion may call Post, and growing the vector
    // being walked would invalidate its iterators.
    for (auto& completion : due) completion();
}

void OfflineGamesService::Debug(const std::string& line) const {
    // With the log off, a refused screen leaves no trace, while a refused report still reaches its
    // completion as false.
    if (_debugLog) Engine::Log::Debug("Games service: " + line);
}

}  // namespace Platform::Games
