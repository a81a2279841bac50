#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/NrbfValue.h"

namespace Engine::Nrbf {

// One member value to write: Int32, Int64, Boolean, String, Single, Double or Byte, by its C++
// type.
using WriteValue =
    std::variant<std::int32_t, std::int64_t, bool, std::string_view, float, double, std::uint8_t>;

// The serialized form of one class of primitive and string members, byte for byte as the .NET
// formatter writes it. Everything up to the values (the header, the library and the class
// record with the member names and types) is made once, at construction, so a record that is
// saved every round only writes its values.
class NrbfClassLayout {
public:
    struct MemberType {
        std::string_view name;
        PrimitiveType type;  // Int32, Int64, Boolean, String, Single, Double or Byte
    };

    NrbfClassLayout(std::string_view libraryName, std::string_view className,
                    std::span<const MemberType> members);
    NrbfClassLayout(std::string_view libraryName, std::string_view className,
                    std::initializer_list<MemberType> members)
        : NrbfClassLayout(libraryName, className, std::span(members.begin(), members.size())) {}

    // Replaces the content of `out`, keeping its capacity, with one object of this class holding
    // `values`, in member order and of the members' types (else std::invalid_argument).
    void Write(std::vector<std::uint8_t>& out, std::span<const WriteValue> values) const;
    void Write(std::vector<std::uint8_t>& out, std::initializer_list<WriteValue> values) const {
        Write(out, std::span(values.begin(), values.size()));
    }

    // The type a value is written as.
    static PrimitiveType TypeOf(const WriteValue& value);

private:
    std::vector<std::uint8_t> _prefix;
    std::vector<PrimitiveType> _types;
};

}  // namespace Engine::Nrbf
