/*
 * Round-trips engine values and hand-built records through the NRBF reader, writer and serializer.
 * One test serializes a value, reads the raw record back to check its class, library and member
 * types, then deserializes it to compare for equality. The other two fix the byte layout itself:
 * StreamBuilder spells out a stream, which is either compared with the writer's output or fed to
 * the reader. Wrong classes, wrong member types and unknown member names must end in NrbfError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/nrbf/BinarySerializer.h"
#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "tests/engine_storage/StreamBuilder.h"

using namespace Engine;
using namespace Engine::Nrbf;

namespace {

// One value through the serializer: its class, the members' declared type and whether it comes
// back equal.
struct ValueCase {
    const char* className;
    PrimitiveType memberType;
    // The two closures hide the value's C++ type, so cases of different types fit in one array.
    std::function<std::vector<std::uint8_t>()> write;
    std::function<bool(std::span<const std::uint8_t>)> readsBack;
};

template <class T>
ValueCase Case(const char* className, PrimitiveType memberType, T value) {
    return {className, memberType,
            [value] {
                std::vector<std::uint8_t> bytes;
                BinarySerializer().Serialize(bytes, value);
                return bytes;
            },
            [value](std::span<const std::uint8_t> bytes) {
                return BinarySerializer().Deserialize<T>(bytes) == value;
            }};
}

}  // namespace

TEST(BinarySerializer, CarriesTheEngineValueTypes) {
    const ValueCase cases[] = {
        Case("Engine.Vector2", PrimitiveType::Single, Vector2{1.5f, -0.1f}),
        Case("Engine.Vector3", PrimitiveType::Single, Vector3{0, 1e30f, -7.25f}),
        Case("Engine.Vector4", PrimitiveType::Single, Vector4{1, 2, 3, 4}),
        Case("Engine.Color", PrimitiveType::Single, Color{0.2f, 0.4f, 0.6f, 1}),
        Case("Engine.Color32", PrimitiveType::Byte, Color32{0, 128, 255, 7}),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const auto bytes = c.write();
        const ClassRecord record = NrbfReader::ReadRoot(bytes);
        EXPECT_EQ(record.className, c.className);
        EXPECT_EQ(record.libraryName, "Engine");
        for (const auto& member : record.members)
            EXPECT_EQ(member.primitiveType, c.memberType) << member.name;
        EXPECT_TRUE(c.readsBack(bytes));
    }
    // Color and Vector4 are both four floats, so the values alone would fit either; the class
    // recorded in the stream has to make the difference.
    std::vector<std::uint8_t> colour;
    BinarySerializer().Serialize(colour, Color{});
    EXPECT_THROW(BinarySerializer().Deserialize<Vector4>(colour), NrbfError) << "another class";
    EXPECT_THROW(BinarySerializer().Deserialize<Color32>(colour), NrbfError);
}

TEST(NrbfWriter, WritesSingleDoubleAndByteMembersAsTheFormatterDoes) {
    std::vector<std::uint8_t> bytes;
    NrbfWriter::WriteClass(bytes, "L", "C", {{"s", 1.5f}, {"d", 2.5}, {"b", std::uint8_t{7}}});
    StreamBuilder expected;
    expected.Header().Library(2, "L");
    // The three zero bytes mark the members as primitives. The next line gives their types in
    // member order, 11 for the Single, 6 for the Double and 2 for the Byte, and then the id of
    // library "L".
    expected.Byte(5).I32(1).Str("C").I32(3).Str("s").Str("d").Str("b").Byte(0).Byte(0).Byte(0);
    expected.Byte(11).Byte(6).Byte(2).I32(2);
    // Values follow in member order without tags. 1.5f is 1.5 * 2^0, giving 0x3FC00000, and 2.5 is
    // 1.25 * 2^1, giving 0x4004000000000000.
    expected.I32(0x3FC00000).I64(0x4004000000000000).Byte(7).End();
    EXPECT_EQ(bytes, expected.bytes);

    const ClassRecord record = NrbfReader::ReadRoot(bytes);
    EXPECT_EQ(record.GetSingle("s"), 1.5f);
    EXPECT_EQ(record.GetDouble("d"), 2.5);
    EXPECT_EQ(record.GetByte("b"), 7);
    EXPECT_THROW(record.GetDouble("s"), NrbfError) << "a Single is no Double";
    EXPECT_THROW(record.GetByte("d"), NrbfError);
}

// A record that holds an engine value holds it as an object of its own, which the reader keeps.
TEST(NrbfReader, KeepsTheObjectsARecordHolds) {
    StreamBuilder s;
    s.Header().Library(2, "Game").Library(3, "Engine");
    s.Byte(5).I32(1).Str("Marker").I32(3).Str("position").Str("tint").Str("none");
    // Two members are declared with a class and its library id 3; the third is a plain object with
    // no extra type data. The final 2 is Marker's own library.
    s.Byte(4).Byte(4).Byte(2).Str("Engine.Vector3").I32(3).Str("Engine.Color32").I32(3).I32(2);
    s.Byte(5).I32(4).Str("Engine.Vector3").I32(3).Str("x").Str("y").Str("z").Byte(0).Byte(0).Byte(0);
    s.Byte(11).Byte(11).Byte(11).I32(3).I32(0x3F800000).I32(0x40000000).I32(0x40400000);
    s.Byte(9).I32(5);  // tint: a reference to the object that follows
    s.Byte(10);        // none: null
    // Object 5 comes after the record that refers to it, so the reader has to resolve the
    // reference once the rest of the stream is read.
    s.Byte(5).I32(5).Str("Engine.Color32").I32(4).Str("r").Str("g").Str("b").Str("a");
    s.Byte(0).Byte(0).Byte(0).Byte(0).Byte(2).Byte(2).Byte(2).Byte(2).I32(3);
    s.Byte(1).Byte(2).Byte(3).Byte(4).End();

    const ClassRecord record = NrbfReader::ReadClass(s.bytes, "Marker");
    const ClassRecord* position = record.GetObject("position");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(BinarySerializer().From<Vector3>(*position), (Vector3{1, 2, 3}));
    const ClassRecord* tint = record.GetObject("tint");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(BinarySerializer().From<Color32>(*tint), (Color32{1, 2, 3, 4}));
    // A null member gives nullptr, while a name the record does not have throws, so callers can
    // tell the two apart.
    EXPECT_EQ(record.GetObject("none"), nullptr);
    EXPECT_THROW(BinarySerializer().From<Vector3>(*tint), NrbfError);
    EXPECT_THROW(record.GetObject("missing"), NrbfError);
}
