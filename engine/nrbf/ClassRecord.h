#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/NrbfValue.h"

namespace Engine::Nrbf {

// One deserialized object: its class, its library and its members in the order written.
// The typed getters refuse (NrbfError) a member that is missing or of another declared type,
// so a record saved with a changed layout is never half-read.
class ClassRecord {
public:
    std::string className;
    std::string libraryName;  // empty for system classes
    std::vector<Member> members;

    const Member* Find(std::string_view name) const;

    std::int32_t GetInt32(std::string_view name) const;
    std::int64_t GetInt64(std::string_view name) const;
    bool GetBoolean(std::string_view name) const;
    // A string member; none when it holds a null reference.
    std::optional<std::string> GetString(std::string_view name) const;

private:
    const Member& Require(std::string_view name, PrimitiveType type) const;
};

}  // namespace Engine::Nrbf
