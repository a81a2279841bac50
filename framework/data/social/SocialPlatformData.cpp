/*
 * Picks between the iPhone and Android identifiers on each call, and fills both sets from the
 * setting asset whatever the platform.
 */
#include "framework/data/social/SocialPlatformData.h"

#include "engine/core/RunningPlatform.h"
#include "engine/resources/AssetFields.h"

namespace TarnFramework::Social::Data {

namespace {

// Returns one of its arguments by reference, so callers must pass strings that outlive the call,
// as the members do; a temporary would dangle.
const std::string& ForPlatform(const std::string& ios, const std::string& android) {
    return Engine::RunningPlatform::Kind() == Engine::PlatformKind::Android ? android : ios;
}

}  // namespace

const std::string& SocialPlatformData::LeaderboardId() const {
    return ForPlatform(_iosLeaderboardId, _androidLeaderboardId);
}

const std::string& SocialPlatformData::AchievementId() const {
    return ForPlatform(_iosAchievementId, _androidAchievementId);
}

const std::string& SocialPlatformData::RateUrl() const {
    return ForPlatform(_iosRateUrl, _androidRateUrl);
}

// Being a static member, it can reach the private fields and still be passed by address as the
// reader of a nested object.
void SocialPlatformData::Read(Engine::AssetFields& fields, SocialPlatformData& data) {
    fields.Read("_iosLeaderboardId", data._iosLeaderboardId);
    fields.Read("_iosAchievementId", data._iosAchievementId);
    fields.Read("_iosRateUrl", data._iosRateUrl);
    fields.Read("_androidLeaderboardId", data._androidLeaderboardId);
    fields.Read("_androidAchievementId", data._androidAchievementId);
    fields.Read("_androidRateUrl", data._androidRateUrl);
}

}  // namespace TarnFramework::Social::Data
