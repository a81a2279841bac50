#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/FileDataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryDataFolder.h"
#include "tests/engine_storage/TestSupport.h"

using namespace Engine;

TEST(KeyValueStore, KeepsTypedValuesAcrossARestart) {
    TestSupport::TempFolder temp;
    {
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
    EXPECT_TRUE(store.Save());
    ASSERT_NE(folder->Find("/settings.json"), nullptr);
}

TEST(KeyValueStore, CurrentFollowsTheThreadsDataFolder) {
    auto folder = std::make_shared<MemoryDataFolder>();
    ScopedDataFolder scope(folder);
    KeyValueStore::Current().SetString("LastVersion", "1.0");
    EXPECT_EQ(folder->Settings().GetString("LastVersion"), "1.0");
}
