#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// An animation clip or controller file that cannot be used: missing, not JSON, or not of the
// shape the loader reads. The message names the file and what is wrong.
class AnimationLoadError : public std::runtime_error {
public:
    explicit AnimationLoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
