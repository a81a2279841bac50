/*
 * Joins the profile into one line; an empty field keeps its label, so an unset user name shows as
 * "UserName=".
 */
#include "framework/data/social/SocialUserProfile.h"

namespace TarnFramework::Social::Model {

std::string SocialUserProfile::ToString() const {
    return "SocialUserProfile[SocialUserId=" + SocialUserId + ", UserName=" + UserName +
           ", FirstName=" + FirstName + ", LastName=" + LastName + ", FullName=" + FullName +
           ", Email=" + Email + ", Gender=" + Gender + ", PhotoPath=" + PhotoPath + "]";
}

}  // namespace TarnFramework::Social::Model
