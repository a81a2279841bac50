/*
 * Checks the record writer, the reusable class layout and the reader against streams put together
 * by hand with StreamBuilder. GoodPlayer is the common reference: the writer and the layout must
 * produce exactly its bytes, while reader tests lengthen, shorten or mutate it. The reader has to
 * accept other valid encodings of the same record and to answer damaged ones with NrbfError. Each
 * test builds its own streams, so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "engine/nrbf/NrbfClassLayout.h"
#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "tests/engine_storage/StreamBuilder.h"

using namespace Engine::Nrbf;

namespace {

constexpr std::string_view _LIBRARY =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The class record of {Coin: Int64, CurrentLevel: Int32} up to its member values.
StreamBuilder& PlayerClass(StreamBuilder& s, std::int32_t id = 1, std::int32_t library = 2) {
    // The order matters: all member names, then one kind byte per member (0 for primitive), then
    // the primitive codes, 9 for Int64 and 8 for Int32, and last the library id. The caller must
    // append the values in the order of the names.
    return s.Byte(5)
        .I32(id)
        .Str("PlayerData")
        .I32(2)
        .Str("Coin")
        .Str("CurrentLevel")
        .Byte(0)
        .Byte(0)
        .Byte(9)
        .Byte(8)
        .I32(library);
}

// The default ids fit together: the header names object 1 as the root, which is the id PlayerClass
// uses, and the class refers to library 2, defined just before it.
std::vector<std::uint8_t> GoodPlayer(std::int64_t coin, std::int32_t level) {
    StreamBuilder s;
    s.Header().Library(2, _LIBRARY);
    PlayerClass(s).I64(coin).I32(level).End();
    return s.bytes;
}

}  // namespace

TEST(NrbfWriter, WritesTheBytesOfTheDotNetLayout) {
    std::vector<std::uint8_t> out{0xAA, 0xBB};  // earlier content is replaced, not appended to
    // The C++ type of each value decides the member type, so Coin needs the explicit std::int64_t
    // while a plain 7 becomes an Int32.
    NrbfWriter::WriteClass(out, _LIBRARY, "PlayerData",
                           {{"Coin", std::int64_t{1234567890123}}, {"CurrentLevel", 7}});
    EXPECT_EQ(out, GoodPlayer(1234567890123, 7));
}

TEST(NrbfWriter, GivesEachStringItsOwnRecordAfterTheMembersBefore) {
    std::vector<std::uint8_t> out;
    NrbfWriter::WriteClass(
        out, "Lib", "SaveDailyReward",
        {{"StartDay", std::string_view("01/02/2024 03:04:05")}, {"IndexDay", 3}, {"AllowGetReward", true}});
    StreamBuilder s;
    s.Header().Library(2, "Lib");
    s.Byte(5).I32(1).Str("SaveDailyReward").I32(3).Str("StartDay").Str("IndexDay").Str("AllowGetReward");
    s.Byte(1).Byte(0).Byte(0).Byte(8).Byte(1).I32(2);  // String, Primitive Int32, Primitive Boolean
    // The string record stands where the member's value belongs and takes id 3, because 1 is the
    // class and 2 the library. The Int32 and the Boolean follow it directly as raw values.
    s.Byte(6).I32(3).Str("01/02/2024 03:04:05").I32(3).Byte(1).End();
    EXPECT_EQ(out, s.bytes);
}

// A layout made once writes every record of its class, each replacing the last, and refuses
// values that do not fit its members.
TEST(NrbfClassLayout, WritesRecordAfterRecordAndRefusesValuesOfTheWrongShape) {
    // Names and types are fixed here. Write then takes bare values, matched to the members by
    // position.
    const NrbfClassLayout layout(_LIBRARY, "PlayerData",
                                 {{"Coin", PrimitiveType::Int64}, {"CurrentLevel", PrimitiveType::Int32}});
    std::vector<std::uint8_t> out;
    layout.Write(out, {std::int64_t{1234567890123}, 7});
    EXPECT_EQ(out, GoodPlayer(1234567890123, 7));
    layout.Write(out, {std::int64_t{-1}, 0});
    EXPECT_EQ(out, GoodPlayer(-1, 0));

    EXPECT_THROW(layout.Write(out, {std::int64_t{1}}), std::invalid_argument) << "a value short";
    // The count is right and both values are integers, so only a check of each exact type can
    // refuse this. Nothing is widened or narrowed to fit.
    EXPECT_THROW(layout.Write(out, {7, std::int64_t{1}}), std::invalid_argument) << "types swapped";
    EXPECT_THROW(layout.Write(out, {std::int64_t{1}, true}), std::invalid_argument);
}

TEST(NrbfReader, ReadsWhatTheWriterWrites) {
    std::vector<std::uint8_t> out;
    // 300 is 2 * 128 + 44, so the prefix is 0xAC (44 with the continuation bit) followed by 0x02.
    const std::string longText(300, 'x');  // a length prefix of two groups
    NrbfWriter::WriteClass(
        out, _LIBRARY, "Sample",
        {{"A", std::int64_t{-5}}, {"B", std::int32_t{-7}}, {"C", false}, {"D", std::string_view(longText)}});
    const ClassRecord record = NrbfReader::ReadClass(out, "Sample");
    EXPECT_EQ(record.libraryName, _LIBRARY);
    EXPECT_EQ(record.GetInt64("A"), -5);
    EXPECT_EQ(record.GetInt32("B"), -7);
    EXPECT_FALSE(record.GetBoolean("C"));
    EXPECT_EQ(record.GetString("D"), longText);
}

TEST(NrbfReader, AcceptsWhatOtherWritersMayProduce) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each case encodes Coin 42 and CurrentLevel 3 in a different way, so that one loop can check
    // them all.
    std::vector<Case> cases;
    {
        auto bytes = GoodPlayer(42, 3);
        bytes.insert(bytes.end(), {0x00, 0xFF, 0x13, 0x37});  // left over from a longer earlier content
        cases.push_back({"trailing bytes after the end record", bytes});
    }
    {
        StreamBuilder s;
        s.Header().Library(7, "AnyOtherLibrary, Version=1.2.3.4");
        s.Byte(5)
            .I32(1)
            .Str("PlayerData")
            .I32(2)
            .Str("CurrentLevel")
            .Str("Coin")
            .Byte(0)
            .Byte(0)
            .Byte(8)
            .Byte(9)
            .I32(7);
        // The values follow this record's own member order, the Int32 before the Int64. A reader
        // that assumed Coin came first would get both wrong.
        s.I32(3).I64(42).End();
        cases.push_back({"another library and another member order", s.bytes});
    }
    {
        StreamBuilder s;
        s.Header();
        // Record type 4 carries no library id, so this stream has no library record and the class
        // description ends with the primitive codes.
        s.Byte(4)
            .I32(1)
            .Str("PlayerData")
            .I32(2)
            .Str("Coin")
            .Str("CurrentLevel")
            .Byte(0)
            .Byte(0)
            .Byte(9)
            .Byte(8);
        s.I64(42).I32(3).End();
        cases.push_back({"a system class record", s.bytes});
    }
    {
        // The root's member refers to a second object that reuses the root's layout by id.
        StreamBuilder s;
        s.Header().Library(2, _LIBRARY);
        s.Byte(5).I32(1).Str("PlayerData").I32(3).Str("Coin").Str("CurrentLevel").Str("Next");
        // Kind 4 marks a member of a class type. Its extra information, the class name and library
        // id 2, comes after the primitive codes of the other two members. The last number is the
        // library id of the root itself.
        s.Byte(0).Byte(0).Byte(4).Byte(9).Byte(8).Str("PlayerData").I32(2).I32(2);
        // Object 5 appears only after this reference, so the reader cannot resolve it at the
        // moment it reads it.
        s.I64(42).I32(3).Byte(9).I32(5);                 // Next: a reference to object 5
        // Its values, 1 and 1, differ from the root's 42 and 3, so mixing up the two objects would
        // fail the checks below.
        s.Byte(1).I32(5).I32(1).I64(1).I32(1).Byte(10);  // object 5, laid out as object 1, Next null
        s.End();
        cases.push_back({"a class record that reuses an earlier layout", s.bytes});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassRecord record = NrbfReader::ReadClass(c.bytes, "PlayerData");
        EXPECT_EQ(record.GetInt64("Coin"), 42);
        EXPECT_EQ(record.GetInt32("CurrentLevel"), 3);
    }
}

TEST(NrbfReader, ResolvesStringsReferencedByIdAndNulls) {
    StreamBuilder s;
    s.Header().Library(2, "Lib");
    s.Byte(5).I32(1).Str("Pair").I32(3).Str("First").Str("Second").Str("Third").Byte(1).Byte(1).Byte(1).I32(
        2);
    // First holds the string itself under id 3, Second is a reference to that id, and Third is a
    // null record.
    s.Byte(6).I32(3).Str("same").Byte(9).I32(3).Byte(10).End();
    const ClassRecord record = NrbfReader::ReadClass(s.bytes, "Pair");
    EXPECT_EQ(record.GetString("First"), "same");
    EXPECT_EQ(record.GetString("Second"), "same");
    EXPECT_EQ(record.GetString("Third"), std::nullopt);
}

TEST(NrbfReader, RefusesMalformedStreamsWithAClearError) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // Supplies the header and library 2, so that a case starts at its first own record and is
    // refused for what it adds.
    auto withHeader = [](auto build) {
        StreamBuilder s;
        s.Header().Library(2, _LIBRARY);
        build(s);
        return s.bytes;
    };
    // Each message is only a fragment of the expected error text. The huge sizes are followed by
    // just a few bytes or none, so they must be refused by comparison with what the stream holds.
    // The length of six groups is written raw because Length needs at most five for 32 bits.
    const std::vector<Case> cases = {
        {"empty", {}, "ends inside a record"},
        {"no header", StreamBuilder().Library(2, "x").End().bytes,
         "does not start with a serialization header"},
        {"no object", withHeader([](StreamBuilder& s) { s.End(); }), "holds no root object"},
        {"huge string length",
         withHeader([](StreamBuilder& s) { s.Byte(5).I32(1).Length(0x7FFFFFF0).Raw("Pl"); }),
         "points past the end"},
        {"length of six groups",
         withHeader([](StreamBuilder& s) { s.Byte(5).I32(1).Raw("\xFF\xFF\xFF\xFF\xFF\x01"); }),
         "runs over five bytes"},
        {"huge member count",
         withHeader([](StreamBuilder& s) { s.Byte(5).I32(1).Str("PlayerData").I32(0x7FFFFFFF); }),
         "larger than the stream"},
        {"negative member count",
         withHeader([](StreamBuilder& s) { s.Byte(5).I32(1).Str("PlayerData").I32(-1); }),
         "negative member count"},
        {"unknown record type", withHeader([](StreamBuilder& s) { s.Byte(0x55); }), "record type 85"},
        {"array record", withHeader([](StreamBuilder& s) { s.Byte(15).I32(1).I32(1).Byte(8).I32(0); }),
         "record type 15"},
        {"undefined library", withHeader([](StreamBuilder& s) { PlayerClass(s, 1, 9).I64(1).I32(1).End(); }),
         "library that was not defined"},
        {"duplicate object id", withHeader([](StreamBuilder& s) {
             // The string takes id 1 first, and the class then claims the same id by default.
             s.Byte(6).I32(1).Str("x");
             PlayerClass(s).I64(1).I32(1).End();
         }),
         "object id 1 is used twice"},
        {"root id names no object",
         withHeader([](StreamBuilder& s) { PlayerClass(s, 4).I64(1).I32(1).End(); }), "holds no root object"},
        {"unknown primitive type", withHeader([](StreamBuilder& s) {
             s.Byte(5).I32(1).Str("PlayerData").I32(1).Str("Coin").Byte(0).Byte(18).I32(2);
         }),
         "unknown primitive type 18"},
        {"dangling reference", withHeader([](StreamBuilder& s) {
             // The stream is complete up to its end record, so the reference to 77 is all there is
             // to refuse.
             s.Byte(5).I32(1).Str("S").I32(1).Str("Text").Byte(1).I32(2).Byte(9).I32(77).End();
         }),
         "unknown object id 77"},
        {"a string in a class-typed member", withHeader([](StreamBuilder& s) {
             // The string record is valid in itself. It only clashes with the member's declared
             // class, "Other".
             s.Byte(5).I32(1).Str("S").I32(1).Str("Obj").Byte(4).Str("Other").I32(2).I32(2);
             s.Byte(6).I32(3).Str("x").End();
         }),
         "another type than it declares"},
        {"unsupported version", StreamBuilder().Byte(0).I32(1).I32(-1).I32(2).I32(0).End().bytes,
         "unsupported format version 2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Catching by hand allows the message to be checked as well. An exception of another type
        // is not caught here and fails the test.
        try {
            NrbfReader::ReadRoot(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(NrbfReader, RefusesEveryTruncationOfAGoodRecord) {
    const auto good = GoodPlayer(5000, 2);
    // Runs from the empty stream to one that lacks only the final end record, so even a record
    // with all its values is refused without that last byte.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::span<const std::uint8_t> prefix(good.data(), length);
        EXPECT_THROW(NrbfReader::ReadClass(prefix, "PlayerData"), NrbfError) << "length " << length;
    }
}

TEST(NrbfReader, RefusesARecordOfAnotherClassOrLayout) {
    std::vector<std::uint8_t> other;
    NrbfWriter::WriteClass(other, _LIBRARY, "StatisticData", {{"TotalTime", std::int64_t{1}}});
    EXPECT_THROW(NrbfReader::ReadClass(other, "PlayerData"), NrbfError);

    // Coin saved as Int32 by a changed layout: the typed getter must not read it as Int64.
    std::vector<std::uint8_t> narrowed;
    NrbfWriter::WriteClass(narrowed, _LIBRARY, "PlayerData",
                           {{"Coin", std::int32_t{5}}, {"CurrentLevel", 1}});
    // The class and member names match, so reading succeeds. The changed type shows only when a
    // getter asks for Coin as Int64.
    const auto record = NrbfReader::ReadClass(narrowed, "PlayerData");
    EXPECT_THROW(record.GetInt64("Coin"), NrbfError);
    EXPECT_THROW(record.GetInt32("Missing"), NrbfError);
}

TEST(NrbfReader, SurvivesRandomMutationsOfAGoodRecord) {
    // A cheap in-suite cousin of the fuzz target: no crash and no exception of another kind.
    std::mt19937 random(12345);
    const auto good = GoodPlayer(5000, 2);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 20000; ++round) {
        auto bytes = good;
        // One to four bytes are overwritten. A byte may be hit twice or receive the value it
        // already had, so some rounds can leave the record unchanged.
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        // The fixed seed repeats the same mutations on each run, so a failure here can be
        // reproduced.
        try {
            NrbfReader::ReadRoot(bytes);
            ++accepted;
        } catch (const NrbfError&) {
            ++refused;
        }
    }
    // Flips inside the member values leave a well-formed record; flips in the structure do not.
    EXPECT_GT(accepted, 0);
    // Both counts must be above zero, or the loop would have exercised only one of the two
    // outcomes.
    EXPECT_GT(refused, 0);
}
