#pragma once

#include <stdexcept>

namespace Zelvane::App::Core::Data {

// A profile was asked for without a name.
class ProfileNameIsNullException : public std::runtime_error {
public:
    ProfileNameIsNullException() : std::runtime_error("The profile name is empty") {}
};

}  // namespace Zelvane::App::Core::Data
