/*
 * Converts between UTF-8 and UTF-16 code units by way of whole code points, one sequence at a
 * time. Neither direction substitutes or skips bad input: the first fault throws, and the partial
 * result is dropped.
 */
#include "framework/data/database/Utf16Text.h"

#include <stdexcept>

namespace TarnFramework::GameDatabase::Crypto {

namespace {

[[noreturn]] void NotUtf8(std::size_t at) {
    throw std::runtime_error("the text is not UTF-8 (at byte " + std::to_string(at) + ")");
}

bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf16Text::FromUtf8(std::string_view text) {
    std::u16string units;
    // Enough for any input, as one to three bytes give one unit and four bytes give two.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone fixes the length. Zero marks bytes that cannot start a sequence:
        // continuation bytes, 0xC0, 0xC1 and anything above 0xF4.
        const int length = lead < 0x80                    ? 1
                           : lead >= 0xC2 && lead <= 0xDF ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        // The bounds test must come before the inner loop, which reads up to length - 1 bytes
        // ahead.
        if (length == 0 || i + length > text.size()) NotUtf8(i);
        // The shift leaves just the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
        // 4. E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // The position reported is that of the sequence's lead byte, not of the bad byte
            // within it.
            if ((next & 0xC0) != 0x80) NotUtf8(i);
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, encoded surrogates and points past the last plane would not come back.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and is refused.
        if (point < least[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) NotUtf8(i);
        if (point < 0x10000) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            // The remaining 20 bits split into two halves of ten: 0x1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        }
        i += static_cast<std::size_t>(length);
    }
    return units;
}

std::string Utf16Text::ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // The length test keeps a high surrogate at the very end from reading past the text; it
        // falls through to the error instead.
        if (IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1])) {
            point = 0x10000 + ((point - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            // The low half is already used, so the loop must not meet it again as an unpaired one.
            ++i;
        } else if (IsHigh(units[i]) || IsLow(units[i])) {
            throw std::runtime_error("code unit " + std::to_string(i) +
                                     " is an unpaired surrogate, which UTF-8 cannot carry");
        }
        if (point < 0x80) {
            text.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (point >> 6)));
            text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            text.push_back(static_cast<char>(0xE0 | (point >> 12)));
            text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xF0 | (point >> 18)));
            text.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return text;
}

}  // namespace TarnFramework::GameDatabase::Crypto
