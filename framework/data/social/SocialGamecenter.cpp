/*
 * Connects game code to the offline games service and turns its plain success flags into result
 * records with a message. Initialize decides from the platform whether sign-in and profile reading
 * may go ahead, and both test that flag first. The profile also needs a signed-in player. The
 * signed-in state stays with the service; this class holds just the flag and the last profile
 * read.
 */
#include "framework/data/social/SocialGamecenter.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/RunningPlatform.h"
#include "framework/data/social/BaseSocialResult.h"
#include "platform/games/OfflineGamesService.h"
#include "services/Debugger.h"

namespace TarnFramework::Social {

using Callbacks::BaseSocialResult;
using Callbacks::SocialGetUserInfoResult;
using Platform::Games::OfflineGamesService;

namespace {

constexpr const char* _NOT_INITIALIZED = "You need call Initialize first!!!";

// The service's completion, answered to `callback` with the success or failure line.
OfflineGamesService::Completion Answer(SocialDelegate<Callbacks::ISocialResult> callback,
                                       std::string succeeded, std::string failed) {
    // The delegate and both lines are moved into the completion, so it owns what it needs even if
    // the service answers after the caller has returned. The empty check lets callers pass no
    // delegate.
    return [callback = std::move(callback), succeeded = std::move(succeeded),
            failed = std::move(failed)](bool success) {
        if (callback) callback(BaseSocialResult(success, success ? succeeded : failed));
    };
}

}  // namespace

void SocialGamecenter::Initialize(SocialDelegate<Callbacks::ISocialResult> callback) {
    // Set before the callback runs, so the callback can already go on to Authentication. Each call
    // tests the platform afresh.
    _isInitialize = Engine::RunningPlatform::Kind() == Engine::PlatformKind::IPhone;
    if (callback)
        callback(BaseSocialResult(
            _isInitialize, _isInitialize ? "Init successful"
                                         : "Init failed!!! Gamecenter doesnt support current platform!!!"));
}

void SocialGamecenter::Authentication(SocialDelegate<Callbacks::ISocialResult> callback) {
    if (!_isInitialize) {
        LogUtils::Debugger::LogError(_NOT_INITIALIZED);
        return;
    }
    OfflineGamesService::Current().Authenticate(Answer(std::move(callback), "Login success", "Login failed"));
}

void SocialGamecenter::GetUserInfo(SocialDelegate<SocialGetUserInfoResult> callback) {
    if (!_isInitialize) {
        LogUtils::Debugger::LogError(_NOT_INITIALIZED);
        return;
    }
    const OfflineGamesService& service = OfflineGamesService::Current();
    if (!service.IsAuthenticated()) {
        // The null dictionary is never read, since a failed result skips its fields.
        if (callback) callback(SocialGetUserInfoResult(false, "Get profile failed", nullptr));
        return;
    }
    if (!callback) return;
    // A list of pairs that each start with text becomes a JSON object, here with the keys the
    // result reads. "name" therefore ends up in FullName, and the fields without a key stay empty.
    const nlohmann::json dictionary = {{"name", std::string(service.LocalUserName())},
                                       {"userid", std::string(service.LocalUserId())}};
    SocialGetUserInfoResult result(true, "Get profile success", dictionary);
    // Stored before the callback, which may already ask for LocalUser. A later failed request
    // leaves this profile in place, and a later successful one overwrites it, also for those still
    // holding the pointer.
    _localUser = result.Profile();
    callback(result);
}

bool SocialGamecenter::IsLoggedIn() const {
    return OfflineGamesService::Current().IsAuthenticated();
}

void SocialGamecenter::ShowLeaderboardUI() {
    OfflineGamesService::Current().ShowLeaderboardUI();
}

void SocialGamecenter::ShowAchievementUI() {
    OfflineGamesService::Current().ShowAchievementsUI();
}

void SocialGamecenter::ReportProgress(std::int64_t score, const std::string& leaderboardId,
                                      SocialDelegate<Callbacks::ISocialResult> callback) {
    OfflineGamesService::Current().ReportScore(
        score, leaderboardId,
        Answer(std::move(callback), "Report score to leaderboard \"" + leaderboardId + "\" successful",
               "Report score to leaderboard \"" + leaderboardId + "\" failed"));
}

void SocialGamecenter::ReportAchievement(const std::string& achievementId, double progress,
                                         SocialDelegate<Callbacks::ISocialResult> callback) {
    OfflineGamesService::Current().ReportProgress(
        achievementId, progress,
        Answer(std::move(callback), "Report progress to achievement \"" + achievementId + "\" successful",
               "Report progress to achievement \"" + achievementId + "\" failed"));
}

}  // namespace TarnFramework::Social
