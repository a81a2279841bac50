#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Builds MS-NRBF streams by hand, field by field as the format describes them, so tests can
// state the exact bytes they expect and forge malformed ones.
class StreamBuilder {
public:
    StreamBuilder& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBuilder& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    StreamBuilder& I64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
    // A length-prefixed string with a 7-bit-group length.
    StreamBuilder& Str(std::string_view text) {
        return Length(static_cast<std::uint32_t>(text.size())).Raw(text);
    }
    StreamBuilder& Length(std::uint32_t length) {
        do {
            Byte(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            length >>= 7;
        } while (length != 0);
        return *this;
    }
    StreamBuilder& Raw(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Header(std::int32_t rootId = 1) { return Byte(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, std::string_view name) { return Byte(12).I32(id).Str(name); }
    StreamBuilder& End() { return Byte(11); }

    std::vector<std::uint8_t> bytes;

private:
    StreamBuilder& Little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
};
