#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/nrbf/NrbfClassLayout.h"

namespace Engine::Nrbf {

// One member to write: Int32, Int64, Boolean, String, Single, Double or Byte, by the C++ type of
// its value.
struct WriteMember {
    std::string_view name;
    WriteValue value;
};

// Writes one object in the MS-NRBF format, byte for byte as the .NET formatter writes a
// class of primitive and string fields: the header, the library, one class record with its
// members in the given order and types, each string as its own record, and the end record.
// A record written over and over keeps an NrbfClassLayout instead, which does the same work
// once.
class NrbfWriter {
public:
    // Replaces the content of `out`, keeping its capacity.
    static void WriteClass(std::vector<std::uint8_t>& out, std::string_view libraryName,
                           std::string_view className, std::initializer_list<WriteMember> members);
};

}  // namespace Engine::Nrbf
