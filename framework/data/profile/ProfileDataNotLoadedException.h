#pragma once

#include <stdexcept>

namespace Zelvane::App::Core::Data {

// A profile's data was asked for while no profile is loaded.
class ProfileDataNotLoadedException : public std::runtime_error {
public:
    ProfileDataNotLoadedException() : std::runtime_error("No profile data is loaded") {}
};

}  // namespace Zelvane::App::Core::Data
