#pragma once

#include "framework/data/social/ISocialResult.h"
#include "framework/data/social/SocialDelegate.h"
#include "framework/data/social/SocialGetUserInfoResult.h"
#include "framework/data/social/SocialUserProfile.h"

namespace TarnFramework::Social {

// One platform's social and games service as game code sees it: initialise, sign in, read the
// player's profile, sign out.
class ISocial {
public:
    virtual ~ISocial() = default;
    virtual void Initialize(SocialDelegate<Callbacks::ISocialResult> callback) = 0;
    virtual void Authentication(SocialDelegate<Callbacks::ISocialResult> callback) = 0;
    virtual void GetUserInfo(SocialDelegate<Callbacks::SocialGetUserInfoResult> callback) = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsInitialize() const = 0;
    // The profile read by the last successful GetUserInfo, or none.
    virtual const Model::SocialUserProfile* LocalUser() const = 0;
};

}  // namespace TarnFramework::Social
