#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "platform/games/AchievementStore.h"
#include "platform/games/GamesClientConfiguration.h"
#include "platform/games/LeaderboardStore.h"

namespace Engine {
class DataFolder;
}

namespace Platform::Games {

class GamesServiceDispatcher;

// Our games service, played offline: the player is signed in locally (it always succeeds),
// reported scores are kept per leaderboard and achievement progress per achievement in the data
// folder, and the leaderboard and achievements screens are overlay scenes ("LeaderboardOverlay",
// "AchievementsOverlay") over the game.
//
// Like an online service it answers asynchronously: every completion callback runs on the
// main thread at the next frame (queued and run by a kept dispatcher node), never inside the
// call that asked for it. Main thread only.
class OfflineGamesService {
public:
    using Completion = std::function<void(bool success)>;

    // A leaderboard or an achievement the service defines.
    struct Leaderboard {
        std::string id;
        std::string title;  // as its screen shows it
    };
    using Achievement = Leaderboard;

    static constexpr std::string_view OverlaySceneName = "LeaderboardOverlay";
    static constexpr std::string_view AchievementsSceneName = "AchievementsOverlay";

    // The service the game talks to. SetCurrent(nullptr) puts a fresh one in place (a new run).
    static OfflineGamesService& Current();
    static void SetCurrent(std::shared_ptr<OfflineGamesService> service);

    void Initialize(const GamesClientConfiguration& configuration);
    void SetDebugLogEnabled(bool enabled) { _debugLog = enabled; }
    // Makes this the engine's social platform: the one the game's reports go to.
    void Activate();

    // Signs the local player in. Fails (false) only while the service is not initialized and
    // active.
    void Authenticate(Completion completion);
    // Keeps the score under the leaderboard; fails while nobody is signed in or when the score
    // could not be stored.
    void ReportScore(std::int64_t score, std::string_view leaderboardId, Completion completion);
    // Keeps the achievement's progress (percent, 0 to 100; the highest report stays); fails
    // while nobody is signed in, without an identifier, for a progress that is not a number, or
    // when it could not be stored.
    void ReportProgress(std::string_view achievementId, double progress, Completion completion);
    // Open the leaderboard or achievements screen over the current scenes, with every defined
    // leaderboard or achievement. Need a signed-in player; do nothing while the screen is open.
    void ShowLeaderboardUI();
    void ShowAchievementsUI();

    // The leaderboards and achievements the screens list, in this order (the service's own
    // configuration).
    void DefineLeaderboard(std::string id, std::string title);
    const std::vector<Leaderboard>& Leaderboards() const { return _leaderboards; }
    void DefineAchievement(std::string id, std::string title);
    const std::vector<Achievement>& Achievements() const { return _achievements; }

    bool IsAuthenticated() const { return _authenticated; }
    // The signed-in local player's name and identifier; empty while nobody is signed in.
    std::string_view LocalUserName() const { return _authenticated ? "Player" : ""; }
    std::string_view LocalUserId() const { return _authenticated ? "local-player" : ""; }
    const GamesClientConfiguration& Configuration() const { return _configuration; }
    // The identity token handed out at sign-in when the configuration asked for one.
    const std::string& IdToken() const { return _idToken; }

    // The scores and the achievement progress, read from the calling thread's current data
    // folder on first use.
    LeaderboardStore& Store();
    AchievementStore& AchievementProgress();

    // Runs the completions queued before this frame. Called by the dispatcher.
    void DeliverPending();

private:
    void Post(Completion completion, bool success);
    void ShowOverlay(std::string_view sceneName, std::string_view what);
    Engine::DataFolder& Folder();
    void Debug(const std::string& line) const;

    GamesClientConfiguration _configuration;
    bool _initialized = false;
    bool _active = false;
    bool _authenticated = false;
    bool _debugLog = false;
    std::string _idToken;
    std::vector<Leaderboard> _leaderboards;
    std::vector<Achievement> _achievements;
    std::shared_ptr<Engine::DataFolder> _folder;
    std::unique_ptr<LeaderboardStore> _store;
    std::unique_ptr<AchievementStore> _achievementStore;
    std::vector<std::function<void()>> _pending;
    Engine::Ref<GamesServiceDispatcher> _dispatcher;
};

}  // namespace Platform::Games
