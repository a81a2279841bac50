/*
 * Tests the settings store that a data folder hands out: typed values, fallbacks, and what becomes
 * of a settings.json it cannot use. Tests on disk write or prepare the file, open a FileDataFolder
 * on it, and check values and log before saving and looking at the directory again. A file that is
 * damaged as a whole is set aside with its bytes unchanged, whereas a single value of an
 * unsupported kind is dropped with a warning. Log captures are created before the folder so that
 * they see what loading reports.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/FileDataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryDataFolder.h"
#include "engine/storage/SettingsJson.h"
#include "tests/engine_storage/TestSupport.h"

using namespace Engine;

TEST(KeyValueStore, KeepsTypedValuesAcrossARestart) {
    TestSupport::TempFolder temp;
    {
        // The inner scope ends this folder and its store, so the values checked below can have
        // come only from the disk.
        FileDataFolder folder(temp.Path());
        KeyValueStore& store = folder.Settings();
        store.SetInt("MuteSound", 1);
        store.SetFloat("Volume", 0.25f);
        store.SetString("RatingDate", "03/09/2024 13:00:00");
        store.SetInt("Gone", 5);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    FileDataFolder folder(temp.Path());
    const KeyValueStore& store = folder.Settings();
    EXPECT_EQ(store.GetInt("MuteSound"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store.GetString("RatingDate"), "03/09/2024 13:00:00");
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_EQ(store.GetInt("Gone", -3), -3);
    // A key of another type gives the fallback rather than a converted value.
    EXPECT_EQ(store.GetInt("RatingDate", 9), 9);
    EXPECT_EQ(store.GetString("MuteSound", "none"), "none");
}

TEST(KeyValueStore, ADamagedFileReadsAsEmptyAndIsKeptAsideOnSave) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The binary content begins with a NUL byte and needs its explicit length of 3; as a C string
    // it would be empty.
    for (const Case& c : {Case{"not JSON", "{\"MuteSound\": 1"}, Case{"not an object", "[1, 2, 3]"},
                          Case{"binary", std::string("\x00\xFF\x10", 3)}}) {
        SCOPED_TRACE(c.what);
        TestSupport::TempFolder temp;
        std::ofstream(temp.Path() / "settings.json", std::ios::binary) << c.content;
        TestSupport::LogCapture log;
        FileDataFolder folder(temp.Path());
        KeyValueStore& store = folder.Settings();
        EXPECT_FALSE(store.HasKey("MuteSound"));
        EXPECT_TRUE(log.Has(LogLevel::Error, (temp.Path() / "settings.json").string()));

        store.SetInt("MuteBg", 1);
        ASSERT_TRUE(store.Save());
        // Exactly one copy is expected, since the damaged file is moved aside once and must not be
        // overwritten by the new settings.
        int damaged = 0;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
            if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
                ++damaged;
                std::ifstream in(entry.path(), std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content);
            }
        }
        EXPECT_EQ(damaged, 1);
        FileDataFolder reopened(temp.Path());
        EXPECT_EQ(reopened.Settings().GetInt("MuteBg"), 1);
    }
}

TEST(KeyValueStore, AFailedSaveKeepsTheValuesForTheNextSave) {
    auto folder = std::make_shared<MemoryDataFolder>();
    KeyValueStore& store = folder->Settings();
    store.SetInt("Rated", 1);
    folder->SetWritable(false);
    TestSupport::LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not save the settings"));
    EXPECT_EQ(store.GetInt("Rated"), 1);
    folder->SetWritable(true);
    // No value is set again before this save, so it succeeds only if the failed one did not mark
    // the values as stored.
    EXPECT_TRUE(store.Save());
    ASSERT_NE(folder->Find("/settings.json"), nullptr);
}

TEST(KeyValueStore, CurrentFollowsTheThreadsDataFolder) {
    auto folder = std::make_shared<MemoryDataFolder>();
    ScopedDataFolder scope(folder);
    KeyValueStore::Current().SetString("LastVersion", "1.0");
    // Read through the folder itself and without a Save, which shows that Current is that folder's
    // own store and not a copy.
    EXPECT_EQ(folder->Settings().GetString("LastVersion"), "1.0");
}

// A file nested past a few levels is damage: kept aside, never walked by the writer, which
// on a file 100,000 deep took the stack.
TEST(KeyValueStore, AFileNestedTooDeepIsDamageAndKeptAside) {
    struct Case {
        const char* what;
        std::string content;
        bool damaged;
    };
    // The outer object counts as one level, hence depth - 1 arrays: a depth of 4 gives
    // {"MuteSound": 1, "Deep": [[[]]]}.
    auto nested = [](int depth) {
        return "{\"MuteSound\": 1, \"Deep\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') +
               "}";
    };
    // The two cases around MaxDepth pin the bound from both sides: 4 levels load, 5 are damage.
    // The last case has more brackets than that, but inside a string, so counting characters
    // without regard to quotes would wrongly reject it.
    const Case cases[] = {
        {"100,000 deep", nested(100000), true},
        {"one past the bound", nested(SettingsJson::MaxDepth + 1), true},
        {"at the bound", nested(SettingsJson::MaxDepth), false},
        {"brackets inside a text do not count", "{\"RatingDate\": \"[[[[[[[[{{{{{{\", \"MuteSound\": 1}",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempFolder temp;
        std::ofstream(temp.Path() / "settings.json", std::ios::binary) << c.content;
        TestSupport::LogCapture log;
        FileDataFolder folder(temp.Path());
        KeyValueStore& store = folder.Settings();
        // A damaged file reads as empty, so GetInt gives its default of 0 although the text does
        // contain MuteSound.
        EXPECT_EQ(store.GetInt("MuteSound"), c.damaged ? 0 : 1);
        EXPECT_EQ(log.Has(LogLevel::Error, "nests deeper than 4 levels"), c.damaged);
        ASSERT_TRUE(store.Save());
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
            if (!entry.path().filename().string().starts_with("settings.json.damaged-")) continue;
            ++aside;
            std::ifstream in(entry.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content);
        }
        EXPECT_EQ(aside, c.damaged ? 1 : 0);
        // Holds for the undamaged cases too: "Deep" is an array, a kind the store does not keep,
        // so even the file at the bound shrinks to its MuteSound entry.
        EXPECT_LT(std::filesystem::file_size(temp.Path() / "settings.json"), 64u)
            << "nothing deep written back";
    }
}

// Only what the getters can give is kept, and the file is written without indentation.
TEST(KeyValueStore, KeepsOnlyTheKindsItServesAndWritesCompactly) {
    TestSupport::TempFolder temp;
    // Big is a number but lies above 2147483647, the largest 32-bit int, so it is dropped like the
    // values of other kinds.
    std::ofstream(temp.Path() / "settings.json") << R"({
        "MuteSound": 1, "Volume": 0.5, "RatingDate": "03/09/2024 13:00:00",
        "List": [1, 2], "Object": {"a": 1}, "Flag": true, "Nothing": null, "Big": 5000000000})";
    TestSupport::LogCapture log;
    {
        FileDataFolder folder(temp.Path());
        KeyValueStore& store = folder.Settings();
        for (const char* gone : {"List", "Object", "Flag", "Nothing", "Big"}) {
            EXPECT_FALSE(store.HasKey(gone)) << gone;
            EXPECT_TRUE(
                log.Has(LogLevel::Warning, "the value of \"" + std::string(gone) + "\" is of no kind"))
                << gone;
        }
        EXPECT_EQ(store.GetInt("MuteSound"), 1);
        ASSERT_TRUE(store.Save());
    }
    std::ifstream in(temp.Path() / "settings.json", std::ios::binary);
    // The keys come out in alphabetical order, not in the order of the original file, and the text
    // ends with a line break.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "{\"MuteSound\":1,\"RatingDate\":\"03/09/2024 13:00:00\",\"Volume\":0.5}\n");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a file of the right shape is not damage";
}
