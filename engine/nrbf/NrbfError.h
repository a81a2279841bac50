#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Nrbf {

// Raised for any input that is not a well-formed serialized object of the asked class. The
// message says what was wrong and at which byte offset.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Nrbf
