#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nrbf/ClassRecord.h"

namespace Engine::Nrbf {

// The engine's value types in the MS-NRBF format, each as a class of library "Engine":
// "Engine.Vector2", "Engine.Vector3", "Engine.Vector4" (Single x, y, z, w), "Engine.Color"
// (Single r, g, b, a) and "Engine.Color32" (Byte r, g, b, a). A value is written as a stream of
// its own, and read from one or from an object another record holds (ClassRecord::GetObject).
class BinarySerializer {
public:
    static constexpr std::string_view LibraryName = "Engine";

    void Serialize(std::vector<std::uint8_t>& out, Vector2 value) const;
    void Serialize(std::vector<std::uint8_t>& out, Vector3 value) const;
    void Serialize(std::vector<std::uint8_t>& out, Vector4 value) const;
    void Serialize(std::vector<std::uint8_t>& out, Color value) const;
    void Serialize(std::vector<std::uint8_t>& out, Color32 value) const;

    // Throws NrbfError on a stream whose root is not of T's class or lacks its members.
    template <class T>
    T Deserialize(std::span<const std::uint8_t> bytes) const;
    // The same for an object a record holds.
    template <class T>
    T From(const ClassRecord& record) const;
};

}  // namespace Engine::Nrbf
