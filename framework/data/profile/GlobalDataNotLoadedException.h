#pragma once

#include <stdexcept>

namespace Zelvane::App::Core::Data {

// The global record was asked for before it was loaded.
class GlobalDataNotLoadedException : public std::runtime_error {
public:
    GlobalDataNotLoadedException() : std::runtime_error("The global data is not loaded") {}
};

}  // namespace Zelvane::App::Core::Data
