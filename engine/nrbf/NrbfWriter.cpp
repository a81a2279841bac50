#include "engine/nrbf/NrbfWriter.h"

#include <cassert>
#include <cstring>

#include "engine/nrbf/NrbfValue.h"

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

// Writes into a buffer sized beforehand, so a record costs one resize and no per-byte growth:
// settlement saves two records every round.
class Output {
public:
    explicit Output(std::uint8_t* at) : _at(at) {}

    void Byte(std::uint8_t value) { *_at++ = value; }
    template <typename Int>
    void Little(Int value) {
        auto bits = static_cast<std::make_unsigned_t<Int>>(value);
        for (std::size_t i = 0; i < sizeof(Int); ++i) {
            *_at++ = static_cast<std::uint8_t>(bits & 0xFFu);
            bits = static_cast<std::make_unsigned_t<Int>>(bits >> 8);
        }
    }
    // A length-prefixed string: the UTF-8 byte count in 7-bit groups, low group first.
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t group = length & 0x7Fu;
            length >>= 7;
            if (length != 0) group |= 0x80u;
            *_at++ = group;
        } while (length != 0);
        std::memcpy(_at, text.data(), text.size());
        _at += text.size();
    }
    const std::uint8_t* At() const { return _at; }

private:
    std::uint8_t* _at;
};

std::size_t StringSize(std::string_view text) {
    std::size_t groups = 1;
    for (auto length = static_cast<std::uint32_t>(text.size()) >> 7; length != 0; length >>= 7) ++groups;
    return groups + text.size();
}

PrimitiveType TypeOf(const WriteMember& member) {
    switch (member.value.index()) {
        case 0:
            return PrimitiveType::Int32;
        case 1:
            return PrimitiveType::Int64;
        case 2:
            return PrimitiveType::Boolean;
        default:
            return PrimitiveType::String;
    }
}

}  // namespace

void NrbfWriter::WriteClass(std::vector<std::uint8_t>& out, std::string_view libraryName,
                            std::string_view className, std::initializer_list<WriteMember> members) {
    // Header 17, library 5 + name, class 1 + 4 + name + 4 + names + types + library id 4,
    // the values, end 1.
    std::size_t size = 17 + 5 + StringSize(libraryName) + 1 + 4 + StringSize(className) + 4 + 4 + 1;
    for (const auto& member : members) {
        size += StringSize(member.name) + 1;
        switch (TypeOf(member)) {
            case PrimitiveType::Int32:
                size += 1 + 4;
                break;
            case PrimitiveType::Int64:
                size += 1 + 8;
                break;
            case PrimitiveType::Boolean:
                size += 1 + 1;
                break;
            default:
                size += 1 + 4 + StringSize(std::get<std::string_view>(member.value));
                break;
        }
    }
    out.resize(size);
    Output write(out.data());
    write.Byte(_SERIALIZATION_HEADER);
    write.Little<std::int32_t>(_ROOT_ID);
    write.Little<std::int32_t>(-1);  // header id: no header objects
    write.Little<std::int32_t>(1);   // format version 1.0
    write.Little<std::int32_t>(0);

    write.Byte(_BINARY_LIBRARY);
    write.Little<std::int32_t>(_LIBRARY_ID);
    write.String(libraryName);

    write.Byte(_CLASS_WITH_MEMBERS_AND_TYPES);
    write.Little<std::int32_t>(_ROOT_ID);
    write.String(className);
    write.Little<std::int32_t>(static_cast<std::int32_t>(members.size()));
    for (const auto& member : members) write.String(member.name);
    for (const auto& member : members) {
        write.Byte(static_cast<std::uint8_t>(
            TypeOf(member) == PrimitiveType::String ? BinaryType::String : BinaryType::Primitive));
    }
    for (const auto& member : members) {
        if (TypeOf(member) != PrimitiveType::String) write.Byte(static_cast<std::uint8_t>(TypeOf(member)));
    }
    write.Little<std::int32_t>(_LIBRARY_ID);

    std::int32_t nextId = _LIBRARY_ID + 1;
    for (const auto& member : members) {
        if (const auto* value = std::get_if<std::int32_t>(&member.value)) {
            write.Little(*value);
        } else if (const auto* value64 = std::get_if<std::int64_t>(&member.value)) {
            write.Little(*value64);
        } else if (const auto* flag = std::get_if<bool>(&member.value)) {
            write.Byte(*flag ? 1 : 0);
        } else {
            write.Byte(_BINARY_OBJECT_STRING);
            write.Little<std::int32_t>(nextId++);
            write.String(std::get<std::string_view>(member.value));
        }
    }
    write.Byte(_MESSAGE_END);
    assert(write.At() == out.data() + out.size());
}

}  // namespace Engine::Nrbf
