#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/social/ISocial.h"

namespace TarnFramework::Social {

// The connector to the phone's games service on the iPhone platform (our offline games
// service); it refuses to initialise anywhere else. Sign-in and the profile need Initialize
// first; the screens and reports do not. Answers come when the service gives them, on the main
// thread.
class SocialGamecenter final : public ISocial {
public:
    void Initialize(SocialDelegate<Callbacks::ISocialResult> callback) override;
    void Authentication(SocialDelegate<Callbacks::ISocialResult> callback) override;
    // With a signed-in player and a callback, the profile ("name" as FullName, "userid") becomes
    // LocalUser and goes to the callback; without a callback nothing is read.
    void GetUserInfo(SocialDelegate<Callbacks::SocialGetUserInfoResult> callback) override;
    void Logout() override {}
    bool IsLoggedIn() const override;
    bool IsInitialize() const override { return _isInitialize; }
    const Model::SocialUserProfile* LocalUser() const override { return _localUser ? &*_localUser : nullptr; }

    void ShowLeaderboardUI();
    void ShowAchievementUI();
    void ReportProgress(std::int64_t score, const std::string& leaderboardId,
                        SocialDelegate<Callbacks::ISocialResult> callback);
    void ReportAchievement(const std::string& achievementId, double progress,
                           SocialDelegate<Callbacks::ISocialResult> callback);

private:
    bool _isInitialize = false;
    std::optional<Model::SocialUserProfile> _localUser;
};

}  // namespace TarnFramework::Social
