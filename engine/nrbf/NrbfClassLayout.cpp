/*
 * Builds the bytes of one serialized object in two stages. The constructor puts everything that
 * depends only on the class into `_prefix` and remembers the member types; Write checks the values
 * against those types, adds up the exact size, copies the prefix and appends the values and the
 * end byte. The helpers come in two forms, one that fills room already made and one that grows a
 * vector and then calls the first.
 */
#include "engine/nrbf/NrbfClassLayout.h"

#include <bit>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace Engine::Nrbf {

namespace {

// The ids the .NET formatter hands out for a single object: the root is 1, its library 2,
// and each string member takes the next id in member order.
constexpr std::int32_t _ROOT_ID = 1;
constexpr std::int32_t _LIBRARY_ID = 2;

constexpr std::uint8_t _SERIALIZATION_HEADER = 0;
constexpr std::uint8_t _CLASS_WITH_MEMBERS_AND_TYPES = 5;
constexpr std::uint8_t _BINARY_OBJECT_STRING = 6;
constexpr std::uint8_t _MESSAGE_END = 11;
constexpr std::uint8_t _BINARY_LIBRARY = 12;

// Each writes into room made beforehand and returns the position after what it wrote.
template <typename Int>
std::uint8_t* Little(std::uint8_t* at, Int value) {
    // Going through the unsigned type keeps sign bits out of the shift: -1 as an Int32 becomes
    // 0xFFFFFFFF and is written as four 0xFF bytes.
    auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    for (std::size_t i = 0; i < sizeof(Int); ++i) {
        *at++ = static_cast<std::uint8_t>(bits & 0xFFu);
        bits = static_cast<std::make_unsigned_t<Int>>(bits >> 8);
    }
    return at;
}

// A length-prefixed string: the UTF-8 byte count in 7-bit groups, low group first.
std::uint8_t* String(std::uint8_t* at, std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        // The high bit marks that another group follows: 300 is written as 0xAC 0x02. An empty
        // text still gets its single 0 byte, because the loop runs at least once.
        std::uint8_t group = length & 0x7Fu;
        length >>= 7;
        if (length != 0) group |= 0x80u;
        *at++ = group;
    } while (length != 0);
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Must agree with what String writes, since Write sizes its buffer by it: 127 bytes of text take
// one length byte, 128 take two.
std::size_t StringSize(std::string_view text) {
    std::size_t groups = 1;
    for (auto length = static_cast<std::uint32_t>(text.size()) >> 7; length != 0; length >>= 7) ++groups;
    return groups + text.size();
}

// The same at the end of a growing buffer, for the layout made once.
void Byte(std::vector<std::uint8_t>& out, std::uint8_t value) {
    out.push_back(value);
}
template <typename Int>
void Little(std::vector<std::uint8_t>& out, Int value) {
    out.resize(out.size() + sizeof(Int));
    Little(out.data() + out.size() - sizeof(Int), value);
}
void String(std::vector<std::uint8_t>& out, std::string_view text) {
    const std::size_t size = StringSize(text);
    out.resize(out.size() + size);
    String(out.data() + out.size() - size, text);
}

}  // namespace

NrbfClassLayout::NrbfClassLayout(std::string_view libraryName, std::string_view className,
                                 std::span<const MemberType> members) {
    std::vector<std::uint8_t>& out = _prefix;
    // The header takes 17 bytes: the record type and four Int32 values.
    Byte(out, _SERIALIZATION_HEADER);
    Little<std::int32_t>(out, _ROOT_ID);
    Little<std::int32_t>(out, -1);  // header id: no header objects
    Little<std::int32_t>(out, 1);   // format version 1.0
    Little<std::int32_t>(out, 0);

    Byte(out, _BINARY_LIBRARY);
    Little<std::int32_t>(out, _LIBRARY_ID);
    String(out, libraryName);

    Byte(out, _CLASS_WITH_MEMBERS_AND_TYPES);
    Little<std::int32_t>(out, _ROOT_ID);
    String(out, className);
    Little<std::int32_t>(out, static_cast<std::int32_t>(members.size()));
    // The names, the type bytes and the extra type information are separate runs, each in member
    // order, so they cannot be written in one loop.
    for (const auto& member : members) String(out, member.name);
    for (const auto& member : members) {
        Byte(out, static_cast<std::uint8_t>(member.type == PrimitiveType::String ? BinaryType::String
                                                                                 : BinaryType::Primitive));
    }
    // Only primitive members have extra information, their type code; a string member adds nothing
    // here.
    for (const auto& member : members) {
        if (member.type != PrimitiveType::String) Byte(out, static_cast<std::uint8_t>(member.type));
    }
    Little<std::int32_t>(out, _LIBRARY_ID);
    // The names are already copied into the prefix, so the caller's views need to live only as
    // long as this call.
    for (const auto& member : members) _types.push_back(member.type);
}

PrimitiveType NrbfClassLayout::TypeOf(const WriteValue& value) {
    // Indexed by the variant's alternative, so the order must follow WriteValue; the assertion
    // catches a differing count but not a swapped pair.
    constexpr PrimitiveType types[] = {PrimitiveType::Int32,  PrimitiveType::Int64,  PrimitiveType::Boolean,
                                       PrimitiveType::String, PrimitiveType::Single, PrimitiveType::Double,
                                       PrimitiveType::Byte};
    static_assert(std::size(types) == std::variant_size_v<WriteValue>);
    return types[value.index()];
}

void NrbfClassLayout::Write(std::vector<std::uint8_t>& out, std::span<const WriteValue> values) const {
    if (values.size() != _types.size())
        throw std::invalid_argument("a record needs one value per member of its class");
    // Sized once and filled through a pointer: settlement saves two records every round.
    std::size_t size = _prefix.size() + 1;
    // The values are all checked before `out` is touched, so a mismatch leaves the caller's buffer
    // as it was.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (TypeOf(values[i]) != _types[i])
            throw std::invalid_argument("a value is not of its member's type");
        switch (_types[i]) {
            case PrimitiveType::Int32:
                size += 4;
                break;
            case PrimitiveType::Int64:
                size += 8;
                break;
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
                size += 1;
                break;
            case PrimitiveType::Single:
                size += 4;
                break;
            case PrimitiveType::Double:
                size += 8;
                break;
            default:
                // Record type, id and prefixed text: "abc" takes 1 + 4 + 4 = 9 bytes.
                size += 1 + 4 + StringSize(std::get<std::string_view>(values[i]));
                break;
        }
    }
    // From here the old content is overwritten, so no string value may be a view into `out`.
    out.resize(size);
    std::uint8_t* at = out.data();
    std::memcpy(at, _prefix.data(), _prefix.size());
    at += _prefix.size();
    std::int32_t nextId = _LIBRARY_ID + 1;
    for (const WriteValue& value : values) {
        if (const auto* value32 = std::get_if<std::int32_t>(&value)) {
            at = Little(at, *value32);
        } else if (const auto* value64 = std::get_if<std::int64_t>(&value)) {
            at = Little(at, *value64);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            *at++ = *flag ? 1 : 0;
        } else if (const auto* single = std::get_if<float>(&value)) {
            at = Little(at, std::bit_cast<std::uint32_t>(*single));
        } else if (const auto* number = std::get_if<double>(&value)) {
            at = Little(at, std::bit_cast<std::uint64_t>(*number));
        } else if (const auto* byte = std::get_if<std::uint8_t>(&value)) {
            *at++ = *byte;
        } else {
            *at++ = _BINARY_OBJECT_STRING;
            // Ids run on from 3 in member order; equal texts still get a record and an id each.
            at = Little<std::int32_t>(at, nextId++);
            at = String(at, std::get<std::string_view>(value));
        }
    }
    *at = _MESSAGE_END;
}

}  // namespace Engine::Nrbf
