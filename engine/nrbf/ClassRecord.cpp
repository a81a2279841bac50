/*
 * Typed access to the members of a parsed record. The scalar and string getters go through
 * Require, which checks presence and declared type before the stored value is unpacked; GetObject
 * instead follows a reference into the shared table of objects.
 */
#include "engine/nrbf/ClassRecord.h"

#include "engine/nrbf/NrbfError.h"

namespace Engine::Nrbf {

// Searches in order, so the first of two equal names wins. The pointer refers into the record's
// own member list.
const Member* ClassRecord::Find(std::string_view name) const {
    for (const auto& member : members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

const Member& ClassRecord::Require(std::string_view name, PrimitiveType type) const {
    const Member* member = Find(name);
    if (member == nullptr) {
        throw NrbfError("the " + className + " record has no member \"" + std::string(name) + "\"");
    }
    // Strings are marked by their binary type alone; other types must be declared primitive and
    // match exactly, so an Int32 member cannot be read as Int64.
    const bool declared = type == PrimitiveType::String
                              ? member->binaryType == BinaryType::String
                              : member->binaryType == BinaryType::Primitive && member->primitiveType == type;
    if (!declared) {
        throw NrbfError("member \"" + std::string(name) + "\" of the " + className +
                        " record has another type");
    }
    return *member;
}

std::int32_t ClassRecord::GetInt32(std::string_view name) const {
    // Integers are held widened to 64 bits, so std::get must name the wide type; the Int32 check
    // comes first, then the value is narrowed.
    return static_cast<std::int32_t>(std::get<std::int64_t>(Require(name, PrimitiveType::Int32).value));
}

std::int64_t ClassRecord::GetInt64(std::string_view name) const {
    return std::get<std::int64_t>(Require(name, PrimitiveType::Int64).value);
}

bool ClassRecord::GetBoolean(std::string_view name) const {
    return std::get<bool>(Require(name, PrimitiveType::Boolean).value);
}

std::optional<std::string> ClassRecord::GetString(std::string_view name) const {
    const Value& value = Require(name, PrimitiveType::String).value;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // A member declared as a string but holding no text, such as a null, gives an empty optional
    // instead of an error.
    return std::nullopt;
}

}  // namespace Engine::Nrbf

namespace Engine::Nrbf {

float ClassRecord::GetSingle(std::string_view name) const {
    // Singles are stored as double and narrowed back here.
    return static_cast<float>(std::get<double>(Require(name, PrimitiveType::Single).value));
}

double ClassRecord::GetDouble(std::string_view name) const {
    return std::get<double>(Require(name, PrimitiveType::Double).value);
}

std::uint8_t ClassRecord::GetByte(std::string_view name) const {
    return static_cast<std::uint8_t>(std::get<std::uint64_t>(Require(name, PrimitiveType::Byte).value));
}

const ClassRecord* ClassRecord::GetObject(std::string_view name) const {
    const Member* member = Find(name);
    if (member == nullptr)
        throw NrbfError("the " + className + " record has no member \"" + std::string(name) + "\"");
    // A null member is a valid answer and returns null; a missing member or an id not in the table
    // throws.
    if (std::holds_alternative<std::monostate>(member->value)) return nullptr;
    const auto* reference = std::get_if<ObjectReference>(&member->value);
    if (reference == nullptr || objects == nullptr || !objects->contains(reference->id))
        throw NrbfError("member \"" + std::string(name) + "\" of the " + className +
                        " record holds no object");
    // The result points into the shared table, so it must not outlive that table.
    return &objects->at(reference->id);
}

}  // namespace Engine::Nrbf
