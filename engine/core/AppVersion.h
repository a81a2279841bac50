#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The application's version text ("0.1.0"), as the program says it is at start-up. Until then
// "0.0.0", so that what is stored under a version is never stored under an empty one.
class AppVersion {
public:
    static std::string Text();
    static void Set(std::string_view version);
};

}  // namespace Engine
