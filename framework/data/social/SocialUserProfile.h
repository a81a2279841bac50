#pragma once

#include <string>

namespace TarnFramework::Social::Model {

// The signed-in player as a social service describes them; every field is empty until filled.
struct SocialUserProfile {
    std::string SocialUserId;
    // Kept in memory only: ToString leaves it out, and nothing writes it anywhere.
    std::string AccessToken;
    std::string UserName;
    std::string FirstName;
    std::string LastName;
    std::string FullName;
    std::string Email;
    std::string Gender;
    std::string PhotoPath;

    // "SocialUserProfile[SocialUserId=7, UserName=, FirstName=Ann, ...]", without the token.
    std::string ToString() const;

    bool operator==(const SocialUserProfile&) const = default;
};

}  // namespace TarnFramework::Social::Model
