#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/nrbf/ClassRecord.h"

namespace Engine::Nrbf {

// Reads a serialized object in the MS-NRBF format.
//
// The records are parsed generally: the header, libraries with any name, classes with
// members and types (user or system), classes that reuse an earlier class's layout by id,
// strings, typed values, member references and nulls, up to the end record; bytes after the
// end record are ignored. Objects other than the root are kept in the root's `objects`.
// Anything else throws NrbfError: a truncated record, an unknown record type (arrays are not
// read), a length that points past the input, an id defined twice or never, or a root that
// is not of the asked class. Every length is checked against the bytes that remain before
// anything is allocated for it, so memory stays proportional to the input.
class NrbfReader {
public:
    // The root object, whatever its class.
    static ClassRecord ReadRoot(std::span<const std::uint8_t> bytes);
    // The root object, which must be of class `className` (any library).
    static ClassRecord ReadClass(std::span<const std::uint8_t> bytes, std::string_view className);
};

}  // namespace Engine::Nrbf
