#include "monetisation/GameCenter.h"

#include "engine/core/Log.h"
#include "platform/games/GamesClientConfiguration.h"
#include "platform/games/OfflineGamesService.h"
#include "profile/DefaultSetting.h"
#include "profile/LevelManager.h"
#include "services/KeptInstance.h"

using Platform::Games::OfflineGamesService;

namespace {

// The offline service lists the leaderboards it was configured with; an online service
// gets its titles from its own console.
constexpr const char* _TITLE_TOP_COIN = "Best balance";
constexpr const char* _TITLE_TOP_LEVEL = "Completed levels";

}  // namespace

GameCenter& GameCenter::GetInstance() {
    return *TarnFramework::Singleton::KeptInstance<GameCenter>::GetOrCreate("GameCenter");
}

void GameCenter::Load() {
    if (_initialized) return;
    _initialized = true;
    const DefaultSetting* setting = DefaultSetting::LoadAsset();
    LeaderboardID_TopCoin = setting->AndroidLeaderboardTopCoinID;
    LeaderboardID_TopLevel = setting->AndroidLeaderboardTopLevelID;

    Engine::Log::Info("Login");
    OfflineGamesService& service = OfflineGamesService::Current();
    Platform::Games::GamesClientConfiguration configuration;
    configuration.requestIdToken = true;
    service.Initialize(configuration);
    service.SetDebugLogEnabled(true);
    service.Activate();
    service.DefineLeaderboard(LeaderboardID_TopCoin, _TITLE_TOP_COIN);
    service.DefineLeaderboard(LeaderboardID_TopLevel, _TITLE_TOP_LEVEL);
    service.Authenticate([](bool) {});

    // The level mode sits below the leaderboards and reports through this hook; a report that
    // comes after this component is gone (the end of the process) is dropped.
    LevelManager::Default().ReportTopLevel = [](std::int32_t level) {
        if (GameCenter* center = TarnFramework::Singleton::KeptInstance<GameCenter>::Get())
            center->ReportTopLevel(level);
    };
}

void GameCenter::ShowLeaderboard() {
    if (!_initialized) return;
    OfflineGamesService::Current().Authenticate(
        [](bool) { OfflineGamesService::Current().ShowLeaderboardUI(); });
}

void GameCenter::ReportTopCoin(std::int64_t coin) {
    if (!_initialized) return;
    OfflineGamesService::Current().ReportScore(coin, LeaderboardID_TopCoin, [](bool) {});
}

void GameCenter::ReportTopLevel(std::int32_t level) {
    if (!_initialized) return;
    OfflineGamesService::Current().ReportScore(static_cast<std::int64_t>(level), LeaderboardID_TopLevel,
                                               [](bool) {});
}
