#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Engine::Nrbf {

// The format's primitive type codes (PrimitiveTypeEnumeration).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// How a member was declared (BinaryTypeEnumeration).
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// One member's value as read. Signed integers widen to int64_t, unsigned ones to uint64_t,
// floating point to double; Char, Decimal and strings are text; DateTime and TimeSpan keep
// their raw 64-bit form. A null reference is std::monostate; a member that refers to another
// object of the stream holds that object's id.
struct ObjectReference {
    std::int32_t id = 0;
    bool operator==(const ObjectReference&) const = default;
};
using Value =
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, ObjectReference>;

struct Member {
    std::string name;
    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitiveType = PrimitiveType::Null;  // for BinaryType::Primitive
    Value value;
};

}  // namespace Engine::Nrbf
