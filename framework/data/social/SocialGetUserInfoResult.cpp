/*
 * Copies the profile out of the service's dictionary while the result is being built, so the
 * result does not depend on the dictionary afterwards.
 */
#include "framework/data/social/SocialGetUserInfoResult.h"

#include <nlohmann/json.hpp>

#include "framework/data/social/SocialResultFields.h"

namespace TarnFramework::Social::Callbacks {

SocialGetUserInfoResult::SocialGetUserInfoResult(bool isSuccess, std::string message,
                                                 const nlohmann::json& dictionary)
    : BaseSocialResult(isSuccess, std::move(message)) {
    // A failed answer keeps an empty profile, whatever the dictionary holds.
    if (!isSuccess) return;
    SocialResultFields::Read(dictionary, "email", _profile.Email);
    SocialResultFields::Read(dictionary, "first_name", _profile.FirstName);
    SocialResultFields::Read(dictionary, "last_name", _profile.LastName);
    // The full name comes from "name"; no key fills UserName, which stays empty here.
    SocialResultFields::Read(dictionary, "name", _profile.FullName);
    SocialResultFields::Read(dictionary, "gender", _profile.Gender);
    SocialResultFields::Read(dictionary, "userid", _profile.SocialUserId);
    SocialResultFields::Read(dictionary, "accesstoken", _profile.AccessToken);
    SocialResultFields::Read(dictionary, "picture", _profile.PhotoPath);
}

}  // namespace TarnFramework::Social::Callbacks
