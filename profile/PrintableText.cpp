#include "profile/PrintableText.h"

#include <cstdint>

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte there does not
// start one (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF,
// or a sequence cut short).
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = at + 2; i < at + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string PrintableText::Escape(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length > 0) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        const auto value = static_cast<std::uint8_t>(text[at++]);
        out += "\\x";
        out += digits[value >> 4];
        out += digits[value & 0x0F];
    }
    return out;
}

void PrintableText::EscapeAll(nlohmann::ordered_json& json) {
    if (json.is_string()) {
        json = Escape(json.get_ref<const std::string&>());
    } else if (json.is_array()) {
        for (auto& element : json) EscapeAll(element);
    } else if (json.is_object()) {
        nlohmann::ordered_json escaped = nlohmann::ordered_json::object();
        for (auto& [key, value] : json.items()) {
            EscapeAll(value);
            escaped[Escape(key)] = std::move(value);
        }
        json = std::move(escaped);
    }
}
