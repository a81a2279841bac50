#pragma once

#include <stdexcept>
#include <string>

namespace Zelvane::App::Core::Data {

// A profile name that is not one the store accepts (it becomes a file name).
class ProfileNameInvalidException : public std::runtime_error {
public:
    explicit ProfileNameInvalidException(const std::string& name)
        : std::runtime_error("Profile name \"" + name + "\" is not allowed") {}
};

}  // namespace Zelvane::App::Core::Data
