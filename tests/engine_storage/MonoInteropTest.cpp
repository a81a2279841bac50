// Save records against a real implementation of the format: the Mono runtime's binary
// formatter writes records that we read, and reads the records we write.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/nrbf/BinarySerializer.h"
#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "profile/PlayerData.h"
#include "profile/SaveDailyReward.h"
#include "profile/StatisticData.h"
#include "tests/engine_storage/TestSupport.h"

namespace {

// The status is what pclose returns, a wait status and not a plain exit code, so callers only
// compare it with 0. A value of -1 means that no pipe could be opened or that closing it failed.
// The output mixes normal and error text.
struct ShellRun {
    int status;
    std::string output;
};

// Makes the shell take the text literally. Inside single quotes only a quote itself is special, so
// each one closes the string, adds an escaped quote and opens the string again: it's becomes
// 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ShellRun Shell(const std::string& command) {
    ShellRun run{-1, {}};
    // Folding the error stream into the pipe puts compiler and runtime messages into the output,
    // where the assertions can print them.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    // A line longer than 511 characters arrives in several pieces, and appending them joins it
    // again.
    char chunk[512];
    while (std::fgets(chunk, sizeof(chunk), pipe) != nullptr) run.output += chunk;
    // The pipe has been read to its end by now, and pclose waits for the command to finish, so
    // files written by the command can be read once Shell returns.
    run.status = ::pclose(pipe);
    return run;
}

// Only the exact value "1" counts. CI=true, for example, does not make Mono required.
bool MonoRequired() {
    for (const char* name : {"CI", "BJ_REQUIRE_MONO"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && std::string(value) == "1") return true;
    }
    return false;
}

// The record tool, compiled once for the whole suite.
class MonoInterop : public ::testing::Test {
protected:
    // Runs once, before the first test. A problem is stored and not reported here, so that SetUp
    // can decide for each test whether to skip or fail. The two libraries are built before the
    // tool because its command line references both.
    static void SetUpTestSuite() {
        if (Shell("command -v mcs && command -v mono").status != 0) {
            _problem = "Mono (mcs and mono) is not installed";
            return;
        }
        // The suite owns this folder through a static pointer, since the fixture object is created
        // anew for each test. It stays null when Mono is not found, and deleting null in the
        // teardown does nothing.
        _tools = new TestSupport::TempFolder;
        const std::string sources = std::string(BJ_SOURCE_DIR) + "/tests/engine_storage/interop/";
        const std::string dir = _tools->Path().string() + "/";
        const ShellRun library = Shell("mcs -target:library -out:" + Quote(dir + "Blackjack.dll") + " " +
                                       Quote(sources + "SaveRecords.cs"));
        const ShellRun engine = Shell("mcs -target:library -out:" + Quote(dir + "Engine.dll") + " " +
                                      Quote(sources + "EngineValues.cs"));
        const ShellRun tool =
            Shell("mcs -out:" + Quote(dir + "RecordTool.exe") + " -r:" + Quote(dir + "Blackjack.dll") +
                  " -r:" + Quote(dir + "Engine.dll") + " " + Quote(sources + "RecordTool.cs"));
        // The check waits for all three builds, so one message carries the output of each.
        if (library.status != 0 || engine.status != 0 || tool.status != 0)
            _problem = "cannot compile the record tool: " + library.output + engine.output + tool.output;
    }
    static void TearDownTestSuite() {
        delete _tools;
        _tools = nullptr;
    }

    // A missing Mono skips the test unless it is required, but a failed build fails it on any
    // machine. The two are told apart by how the message starts, so its wording in SetUpTestSuite
    // must keep the words "cannot compile" in front.
    void SetUp() override {
        if (_problem.empty()) return;
        if (MonoRequired() || _problem.starts_with("cannot compile")) FAIL() << _problem;
        GTEST_SKIP() << _problem << ": interop with the .NET binary formatter is NOT checked "
                     << "(set CI=1 or BJ_REQUIRE_MONO=1 to make this a failure)";
    }

    // The arguments go to the shell as they are. Callers must quote paths and field values
    // themselves.
    ShellRun Tool(const std::string& arguments) const {
        return Shell("mono " + Quote(_tools->Path().string() + "/RecordTool.exe") + " " + arguments);
    }
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }
    // A file that cannot be opened gives an empty vector and no error.
    static std::vector<std::uint8_t> ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the tool is started on them.
    static void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TestSupport::TempFolder temp;
    static inline TestSupport::TempFolder* _tools = nullptr;
    static inline std::string _problem;
};

// One record in both forms: the tool's Field=Value arguments and lines, and ours.
struct RecordCase {
    const char* name;
    const char* className;
    // The same strings are the tool's input and its expected output, so they must be spelled and
    // ordered exactly as the tool prints them.
    std::vector<std::string> fields;  // Field=Value, in declaration order
    std::function<std::vector<std::uint8_t>()> serialize;
    std::function<bool(const std::vector<std::uint8_t>&)> readsBack;  // our reader gives the record
};

// Both closures keep their own copy of the record, so a case stays valid on its own. Nothing
// checks here that the field texts and the record agree. The two must be changed together.
template <typename Record>
RecordCase Make(const char* name, const char* className, std::vector<std::string> fields, Record record) {
    return {
        name, className, std::move(fields),
        [record] {
            std::vector<std::uint8_t> bytes;
            record.Serialize(bytes);
            return bytes;
        },
        [record](const std::vector<std::uint8_t>& bytes) { return Record::Deserialize(bytes) == record; }};
}

// The cases reach for limits: the largest Int64, a negative gain, and a day of four characters
// that takes six bytes in UTF-8, where a length counted in characters would come out wrong.
std::vector<RecordCase> Cases() {
    return {
        Make("new player", "PlayerData", {"Coin=5000", "CurrentLevel=0"}, PlayerData{5000, 0}),
        Make("large balance", "PlayerData", {"Coin=9223372036854775807", "CurrentLevel=99"},
             PlayerData{INT64_MAX, 99}),
        Make("statistics", "StatisticData",
             {"TotalTime=86400", "TotalWin=120", "TotalLose=98", "TotalPush=11", "NumberBlackJack=7",
              "NumberBusts=30", "HighestBet=2500", "HighestGain=-1"},
             StatisticData{86400, 120, 98, 11, 7, 30, 2500, -1}),
        Make("daily reward", "SaveDailyReward",
             {"StartDay=03/09/2024 13:00:00", "IndexDay=6", "AllowGetReward=false"},
             SaveDailyReward{"03/09/2024 13:00:00", 6, false}),
        Make("daily reward, non-ASCII day", "SaveDailyReward",
             {"StartDay=d\xC3\xA9j\xC3\xA0", "IndexDay=0", "AllowGetReward=true"},
             SaveDailyReward{"d\xC3\xA9j\xC3\xA0", 0, true}),
    };
}

// Each field gets a space in front, so the result can be appended directly to a command.
std::string Arguments(const std::vector<std::string>& fields) {
    std::string text;
    for (const auto& field : fields) text += " " + Quote(field);
    return text;
}

}  // namespace

TEST_F(MonoInterop, WeReadWhatTheFormatterWritesAndWriteTheSameBytes) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string path = File(std::string(c.className) + ".dat");
        const ShellRun written =
            Tool("write " + std::string(c.className) + " " + Quote(path) + Arguments(c.fields));
        // Stops the test here, because without a written file the comparisons below would say
        // nothing about the reader.
        ASSERT_EQ(written.status, 0) << written.output;
        const auto bytes = ReadFile(path);
        EXPECT_TRUE(c.readsBack(bytes));
        EXPECT_EQ(c.serialize(), bytes) << "byte for byte what the formatter writes";
    }
}

TEST_F(MonoInterop, TheFormatterReadsWhatWeWrite) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string path = File("ours.dat");
        auto bytes = c.serialize();
        bytes.insert(bytes.end(), {0x13, 0x37});  // the formatter, too, stops at the end record
        WriteFile(path, bytes);
        const ShellRun readBack = Tool("read " + Quote(path));
        ASSERT_EQ(readBack.status, 0) << readBack.output;
        // For the new player the whole text is "PlayerData", "Coin=5000" and "CurrentLevel=0",
        // each ending in a newline. Error text is part of the output too, so a warning from the
        // runtime would also break the match.
        std::string expected = std::string(c.className) + "\n";
        for (const auto& field : c.fields) expected += field + "\n";
        EXPECT_EQ(readBack.output, expected);
    }
}

TEST_F(MonoInterop, ANullDayFromTheFormatterIsRefused) {
    const std::string path = File("null.dat");
    // StartDay is left out of the arguments, which gives a record whose string member is null.
    const ShellRun written = Tool("write SaveDailyReward " + Quote(path) + " IndexDay=2 AllowGetReward=true");
    ASSERT_EQ(written.status, 0) << written.output;
    const auto bytes = ReadFile(path);
    const auto record = Engine::Nrbf::NrbfReader::ReadClass(bytes, "SaveDailyReward");
    // The general reader accepts the null and reports it as an empty optional. Refusing it is left
    // to SaveDailyReward::Deserialize, checked last.
    EXPECT_EQ(record.GetString("StartDay"), std::nullopt) << "the formatter's null reference";
    EXPECT_EQ(record.GetInt32("IndexDay"), 2);
    EXPECT_THROW(SaveDailyReward::Deserialize(bytes), Engine::Nrbf::NrbfError)
        << "no day to anchor the run to";
}

// The engine's value types, each a stream of its own: the formatter writes what we read and reads
// what we write (its library name carries a version, ours does not, so the bytes differ there).
TEST_F(MonoInterop, TheEngineValueTypesGoBothWays) {
    using namespace Engine;
    struct ValueCase {
        const char* className;
        std::vector<std::string> fields;
        std::function<void(std::vector<std::uint8_t>&)> write;
        std::function<bool(const std::vector<std::uint8_t>&)> readsBack;
    };
    // Works for each value type, as decltype(value) names the type to read back. The closures hold
    // copies of the value.
    const auto make = [](const char* className, std::vector<std::string> fields, auto value) {
        return ValueCase{
            className, std::move(fields),
            [value](std::vector<std::uint8_t>& out) { Nrbf::BinarySerializer().Serialize(out, value); },
            [value](const std::vector<std::uint8_t>& bytes) {
                return Nrbf::BinarySerializer().Deserialize<decltype(value)>(bytes) == value;
            }};
    };
    // The numbers are exact in binary floating point or, like -1E+30, written the way the tool
    // prints them, so both values and texts can be compared for equality.
    const ValueCase cases[] = {
        make("Engine.Vector2", {"x=1.5", "y=-2"}, Vector2{1.5f, -2}),
        make("Engine.Vector3", {"x=0.25", "y=3", "z=-1E+30"}, Vector3{0.25f, 3, -1e30f}),
        make("Engine.Vector4", {"x=1", "y=2", "z=3", "w=4"}, Vector4{1, 2, 3, 4}),
        make("Engine.Color", {"r=0.5", "g=0.25", "b=0", "a=1"}, Color{0.5f, 0.25f, 0, 1}),
        make("Engine.Color32", {"r=0", "g=128", "b=255", "a=7"}, Color32{0, 128, 255, 7}),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const std::string theirs = File("theirs.dat");
        const ShellRun written =
            Tool("write " + std::string(c.className) + " " + Quote(theirs) + Arguments(c.fields));
        ASSERT_EQ(written.status, 0) << written.output;
        EXPECT_TRUE(c.readsBack(ReadFile(theirs)));

        std::vector<std::uint8_t> ours;
        c.write(ours);
        WriteFile(File("ours.dat"), ours);
        const ShellRun readBack = Tool("read " + Quote(File("ours.dat")));
        ASSERT_EQ(readBack.status, 0) << readBack.output;
        std::string expected = std::string(c.className) + "\n";
        for (const auto& field : c.fields) expected += field + "\n";
        EXPECT_EQ(readBack.output, expected);
    }
}

TEST_F(MonoInterop, AnEngineValueInsideARecordIsKept) {
    const std::string path = File("marker.dat");
    const ShellRun written = Tool("write Marker " + Quote(path));
    ASSERT_EQ(written.status, 0) << written.output;
    // The record needs a name of its own: the two pointers taken from it are used until the end of
    // the test.
    const auto record = Engine::Nrbf::NrbfReader::ReadClass(ReadFile(path), "Marker");
    const auto* position = record.GetObject("position");
    const auto* tint = record.GetObject("tint");
    // These must be assertions that stop the test, since both pointers are dereferenced below.
    ASSERT_NE(position, nullptr);
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(Engine::Nrbf::BinarySerializer().From<Engine::Vector3>(*position),
              (Engine::Vector3{1, 2.5f, -3}));
    EXPECT_EQ(Engine::Nrbf::BinarySerializer().From<Engine::Color32>(*tint),
              (Engine::Color32{10, 20, 30, 255}));
}
