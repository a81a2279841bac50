#pragma once

#include <string>

namespace Engine {
class AssetFields;
}

namespace TarnFramework::Social::Data {

// A service's identifiers for both phone platforms. Each accessor gives the Android value when
// the program runs on Android and the iPhone value everywhere else, the desktop included.
class SocialPlatformData {
public:
    const std::string& LeaderboardId() const;
    const std::string& AchievementId() const;
    const std::string& RateUrl() const;

    // Reads the fields under their asset names ("_iosLeaderboardId", ...).
    static void Read(Engine::AssetFields& fields, SocialPlatformData& data);

    bool operator==(const SocialPlatformData&) const = default;

private:
    std::string _iosLeaderboardId;
    std::string _iosAchievementId;
    std::string _iosRateUrl;
    std::string _androidLeaderboardId;
    std::string _androidAchievementId;
    std::string _androidRateUrl;
};

}  // namespace TarnFramework::Social::Data
