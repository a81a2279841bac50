#include "engine/nrbf/NrbfWriter.h"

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

class Output {
public:
    explicit Output(std::vector<std::uint8_t>& out) : _out(out) { _out.clear(); }

    void Byte(std::uint8_t value) { _out.push_back(value); }
    template <typename Int>
    void Little(Int value) {
        auto bits = static_cast<std::make_unsigned_t<Int>>(value);
        for (std::size_t i = 0; i < sizeof(Int); ++i) {
            _out.push_back(static_cast<std::uint8_t>(bits & 0xFFu));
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
            _out.push_back(group);
        } while (length != 0);
        _out.insert(_out.end(), text.begin(), text.end());
    }

private:
    std::vector<std::uint8_t>& _out;
};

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
    Output write(out);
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
}

}  // namespace Engine::Nrbf
