#pragma once

#include <string>
#include <string_view>

namespace TarnFramework::GameDatabase::Crypto {

// UTF-8 to UTF-16 code units and back, strictly: both throw std::runtime_error on what the other
// side could not give back unchanged (bytes that are no UTF-8, an unpaired surrogate).
class Utf16Text {
public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view units);
};

}  // namespace TarnFramework::GameDatabase::Crypto
