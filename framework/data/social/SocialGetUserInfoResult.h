#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/data/social/BaseSocialResult.h"
#include "framework/data/social/SocialUserProfile.h"

namespace TarnFramework::Social::Callbacks {

// The answer to a profile request: on success, the profile read from the service's dictionary
// ("email", "first_name", "last_name", "name", "gender", "userid", "accesstoken", "picture").
class SocialGetUserInfoResult final : public BaseSocialResult {
public:
    // `dictionary` is a JSON object, or null when the service sent none.
    SocialGetUserInfoResult(bool isSuccess, std::string message, const nlohmann::json& dictionary);

    const Model::SocialUserProfile& Profile() const { return _profile; }

private:
    Model::SocialUserProfile _profile;
};

}  // namespace TarnFramework::Social::Callbacks
