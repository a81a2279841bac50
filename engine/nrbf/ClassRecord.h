#pragma once

#include <cstdint>
#include <map>
#include <memory>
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
    // The root's: every other object of the stream, by id (a member holding one has its id).
    std::shared_ptr<const std::map<std::int32_t, ClassRecord>> objects;

    const Member* Find(std::string_view name) const;

    std::int32_t GetInt32(std::string_view name) const;
    std::int64_t GetInt64(std::string_view name) const;
    bool GetBoolean(std::string_view name) const;
    // A string member; none when it holds a null reference.
    std::optional<std::string> GetString(std::string_view name) const;
    float GetSingle(std::string_view name) const;
    double GetDouble(std::string_view name) const;
    std::uint8_t GetByte(std::string_view name) const;
    // The object a class or object member of the root holds; none when it holds a null
    // reference.
    const ClassRecord* GetObject(std::string_view name) const;

private:
    const Member& Require(std::string_view name, PrimitiveType type) const;
};

}  // namespace Engine::Nrbf
