/*
 * Maps each supported value type to a named class record and back. A surrogate per type holds the
 * class name, the member names and both directions; the public methods only pick the surrogate by
 * type. Writing hands the members to NrbfWriter, while reading fetches them by name from a
 * ClassRecord, whose getters check the declared type. Names used in Write and Read must therefore
 * stay in step, or values written here could no longer be read.
 */
#include "engine/nrbf/BinarySerializer.h"

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace Engine::Nrbf {

namespace {

// Left without a body, so using a type that has no specialisation in this code fails to compile.
template <class T>
struct Surrogate;

template <>
struct Surrogate<Vector2> {
    static constexpr std::string_view ClassName = "Engine.Vector2";
    static void Write(std::vector<std::uint8_t>& out, Vector2 v) {
        NrbfWriter::WriteClass(out, BinarySerializer::LibraryName, ClassName, {{"x", v.x}, {"y", v.y}});
    }
    // Members are looked up by name, so their order in the record does not matter.
    static Vector2 Read(const ClassRecord& r) { return {r.GetSingle("x"), r.GetSingle("y")}; }
};

template <>
struct Surrogate<Vector3> {
    static constexpr std::string_view ClassName = "Engine.Vector3";
    static void Write(std::vector<std::uint8_t>& out, Vector3 v) {
        NrbfWriter::WriteClass(out, BinarySerializer::LibraryName, ClassName,
                               {{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
    static Vector3 Read(const ClassRecord& r) {
        return {r.GetSingle("x"), r.GetSingle("y"), r.GetSingle("z")};
    }
};

template <>
struct Surrogate<Vector4> {
    static constexpr std::string_view ClassName = "Engine.Vector4";
    static void Write(std::vector<std::uint8_t>& out, Vector4 v) {
        NrbfWriter::WriteClass(out, BinarySerializer::LibraryName, ClassName,
                               {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
    }
    static Vector4 Read(const ClassRecord& r) {
        return {r.GetSingle("x"), r.GetSingle("y"), r.GetSingle("z"), r.GetSingle("w")};
    }
};

template <>
struct Surrogate<Color> {
    static constexpr std::string_view ClassName = "Engine.Color";
    static void Write(std::vector<std::uint8_t>& out, Color c) {
        NrbfWriter::WriteClass(out, BinarySerializer::LibraryName, ClassName,
                               {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    static Color Read(const ClassRecord& r) {
        return {r.GetSingle("r"), r.GetSingle("g"), r.GetSingle("b"), r.GetSingle("a")};
    }
};

// Shares its member names with Color but stores bytes, so GetByte refuses a member declared as
// Single; the class name keeps the two apart before that.
template <>
struct Surrogate<Color32> {
    static constexpr std::string_view ClassName = "Engine.Color32";
    static void Write(std::vector<std::uint8_t>& out, Color32 c) {
        NrbfWriter::WriteClass(out, BinarySerializer::LibraryName, ClassName,
                               {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    static Color32 Read(const ClassRecord& r) {
        return {r.GetByte("r"), r.GetByte("g"), r.GetByte("b"), r.GetByte("a")};
    }
};

}  // namespace

void BinarySerializer::Serialize(std::vector<std::uint8_t>& out, Vector2 value) const {
    Surrogate<Vector2>::Write(out, value);
}
void BinarySerializer::Serialize(std::vector<std::uint8_t>& out, Vector3 value) const {
    Surrogate<Vector3>::Write(out, value);
}
void BinarySerializer::Serialize(std::vector<std::uint8_t>& out, Vector4 value) const {
    Surrogate<Vector4>::Write(out, value);
}
void BinarySerializer::Serialize(std::vector<std::uint8_t>& out, Color value) const {
    Surrogate<Color>::Write(out, value);
}
void BinarySerializer::Serialize(std::vector<std::uint8_t>& out, Color32 value) const {
    Surrogate<Color32>::Write(out, value);
}

// The expected class name goes to the reader together with the bytes; the surrogate then picks the
// members out of the resulting record.
template <class T>
T BinarySerializer::Deserialize(std::span<const std::uint8_t> bytes) const {
    return Surrogate<T>::Read(NrbfReader::ReadClass(bytes, Surrogate<T>::ClassName));
}

template <class T>
T BinarySerializer::From(const ClassRecord& record) const {
    // The record is already parsed, so its class is checked here before any member is read. Asking
    // for a Color from a Color32 record stops at the name, with both class names in the message.
    if (record.className != Surrogate<T>::ClassName)
        throw NrbfError("not a " + std::string(Surrogate<T>::ClassName) + " object: a " + record.className);
    return Surrogate<T>::Read(record);
}

// The template bodies are visible only in this source, so each type callers may use is
// instantiated here. A new type needs a surrogate, a Serialize overload and a line in both groups;
// without its line, callers fail to link.
template Vector2 BinarySerializer::Deserialize<Vector2>(std::span<const std::uint8_t>) const;
template Vector3 BinarySerializer::Deserialize<Vector3>(std::span<const std::uint8_t>) const;
template Vector4 BinarySerializer::Deserialize<Vector4>(std::span<const std::uint8_t>) const;
template Color BinarySerializer::Deserialize<Color>(std::span<const std::uint8_t>) const;
template Color32 BinarySerializer::Deserialize<Color32>(std::span<const std::uint8_t>) const;
template Vector2 BinarySerializer::From<Vector2>(const ClassRecord&) const;
template Vector3 BinarySerializer::From<Vector3>(const ClassRecord&) const;
template Vector4 BinarySerializer::From<Vector4>(const ClassRecord&) const;
template Color BinarySerializer::From<Color>(const ClassRecord&) const;
template Color32 BinarySerializer::From<Color32>(const ClassRecord&) const;

}  // namespace Engine::Nrbf
