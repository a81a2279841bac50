#include "framework/data/profile/StringExtension.h"

namespace Zelvane::App::Core::Data::Editor {

std::optional<std::string> StringExtension::CamelCase(std::string_view self) {
    if (self.empty()) return std::nullopt;
    std::string text(self);
    const auto first = static_cast<unsigned char>(text[0]);
    if (first >= 'A' && first <= 'Z') {
        text[0] = static_cast<char>(first + ('a' - 'A'));
    } else if (first == 0xC3 && text.size() > 1) {
        // U+00C0 to U+00DE, but for the multiplication sign, are capitals 0x20 below their letter.
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x80 && second <= 0x9E && second != 0x97) text[1] = static_cast<char>(second + 0x20);
    }
    return text;
}

}  // namespace Zelvane::App::Core::Data::Editor
