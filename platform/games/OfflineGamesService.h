#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "platform/games/GamesClientConfiguration.h"
#include "platform/games/LeaderboardStore.h"

namespace Engine {
class DataFolder;
}

namespace Platform::Games {

class GamesServiceDispatcher;

// Our games service, played offline: the player is signed in locally (it always succeeds),
// reported scores are kept per leaderboard in the data folder, and the leaderboard screen is an
// overlay scene ("LeaderboardOverlay") over the game.
//
// Like an online service it answers asynchronously: every completion callback runs on the
// main thread at the next frame (queued and run by a kept dispatcher node), never inside the
// call that asked for it. Main thread only.
class OfflineGamesService {
public:
    using Completion = std::function<void(bool success)>;

    struct Leaderboard {
        std::string id;
        std::string title;  // as the leaderboard screen shows it
    };

    static constexpr std::string_view OverlaySceneName = "LeaderboardOverlay";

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
    // Opens the leaderboard screen over the current scenes, with every defined leaderboard.
    // Needs a signed-in player; does nothing while the screen is open.
    void ShowLeaderboardUI();

    // The leaderboards the screen lists, in this order (the service's own configuration).
    void DefineLeaderboard(std::string id, std::string title);
    const std::vector<Leaderboard>& Leaderboards() const { return _leaderboards; }

    bool IsAuthenticated() const { return _authenticated; }
    const GamesClientConfiguration& Configuration() const { return _configuration; }
    // The identity token handed out at sign-in when the configuration asked for one.
    const std::string& IdToken() const { return _idToken; }

    // The scores, read from the calling thread's current data folder on first use.
    LeaderboardStore& Store();

    // Runs the completions queued before this frame. Called by the dispatcher.
    void DeliverPending();

private:
    void Post(Completion completion, bool success);
    void Debug(const std::string& line) const;

    GamesClientConfiguration _configuration;
    bool _initialized = false;
    bool _active = false;
    bool _authenticated = false;
    bool _debugLog = false;
    std::string _idToken;
    std::vector<Leaderboard> _leaderboards;
    std::shared_ptr<Engine::DataFolder> _folder;
    std::unique_ptr<LeaderboardStore> _store;
    std::vector<std::function<void()>> _pending;
    Engine::Ref<GamesServiceDispatcher> _dispatcher;
};

}  // namespace Platform::Games
