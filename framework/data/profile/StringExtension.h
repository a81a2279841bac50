#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelvane::App::Core::Data::Editor {

class StringExtension {
public:
    // The text with its first letter in lower case (ASCII and the Latin-1 capitals); none for an
    // empty text.
    static std::optional<std::string> CamelCase(std::string_view self);
};

}  // namespace Zelvane::App::Core::Data::Editor
