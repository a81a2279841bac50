/*
 * Tests GameDatabaseManager, which keeps one record per class in a file named after a hash of the
 * class name and the application's version, and the cipher that its files can pass through. The
 * path followed is a load from the last version's file, a save to the current one, and then the
 * move of "LastVersion". Stores cache what they loaded or were given, so tests make a second store
 * over the same folder when they want to see what is really on disk. The failure tests check that
 * a refused write leaves the earlier file and version as they were.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "framework/data/database/SimpleCrypto.h"
#include "tests/framework_data/DataFixture.h"

using namespace DataTests;
using TarnFramework::GameDatabase::GameDatabaseManager;
using DatabaseCrypto = TarnFramework::GameDatabase::Crypto::SimpleCrypto;
using TestSupport::Bytes;
using TestSupport::LogCapture;

namespace {

// The version is given in its file form, with underscores: "1_3", not "1.3".
const std::string PurseFile(std::string_view version) {
    return GameDatabaseManager::FileName(GameDatabaseManager::ClassKey("Purse"), version);
}

}  // namespace

TEST(GameDatabaseManager, ClassKeysHashTheShortName) {
    struct Case {
        std::string name;
        std::int32_t key;
    };
    // The numbers are fixed because the key is part of the file name: another hash would look
    // under other names and no longer find records already saved.
    const Case cases[] = {
        {"PlayerInventory", -349967775},
        {"", 371857150},
        {"DailyReward", -69038228},
    };
    for (const auto& c : cases) EXPECT_EQ(GameDatabaseManager::ClassKey(c.name), c.key) << c.name;
    // The walk stops at the first NUL, whichever lane it falls in.
    EXPECT_EQ(GameDatabaseManager::ClassKey(std::string("Abc\0de", 6)), GameDatabaseManager::ClassKey("Abc"));
    // The lengths are given so that the bytes after the NUL really reach the function. The NUL
    // sits at index 3 in the line above and at index 2 here, an odd and an even place.
    EXPECT_EQ(GameDatabaseManager::ClassKey(std::string("Ab\0de", 5)), GameDatabaseManager::ClassKey("Ab"));
    EXPECT_NE(GameDatabaseManager::ClassKey("Ab"), GameDatabaseManager::ClassKey("Ba"));
    EXPECT_EQ(GameDatabaseManager::FileName(-349967775, "1_0"), "/GameDatabase/file_-349967775_v_1_0");
}

// The application is at 1.3; the settings and the files say what ran before.
TEST(GameDatabaseManager, ReadsTheLastVersionsFileUntilTheFirstSaveWritesTheCurrentOne) {
    struct Case {
        const char* name;
        const char* lastVersion;           // stored under "LastVersion", or none
        std::map<std::string, int> files;  // version -> coins
        std::optional<int> loaded;
    };
    // In the third case the settings say 1_2, so the 4 coins are read from that file, and the save
    // then creates the 1_3 file beside it. In the fourth both files exist and the settings decide:
    // 1_3 gives 6, and the older 4 is passed over.
    const Case cases[] = {
        {"first run", nullptr, {}, std::nullopt},
        {"same version", "1_3", {{"1_3", 5}}, 5},
        {"after an update, before a save", "1_2", {{"1_2", 4}}, 4},
        {"an older file beside the current one", "1_3", {{"1_2", 4}, {"1_3", 6}}, 6},
    };
    // The dot turns into an underscore in file names and settings, so this is the "1_3" of the
    // cases.
    const ScopedVersion version("1.3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = std::make_shared<Engine::MemoryDataFolder>();
        // Settings and files are in place before the store is made, as a starting application
        // would find them.
        if (c.lastVersion != nullptr) folder->Settings().SetString("LastVersion", c.lastVersion);
        for (const auto& [fileVersion, coins] : c.files)
            folder->Put(PurseFile(fileVersion), Bytes(MakePurse(coins)->ToJson().dump()));

        auto store = MakeStore(folder);
        const auto purse = store->Load<Purse>();
        // An assertion and not an expectation: past it, c.loaded holds a value whenever purse is
        // not null.
        ASSERT_EQ(purse != nullptr, c.loaded.has_value());
        if (purse) {
            EXPECT_EQ(purse->coins, *c.loaded);
        }

        ASSERT_TRUE(store->Save(MakePurse(9)));
        EXPECT_EQ(folder->Settings().GetString("LastVersion"), "1_3");
        EXPECT_EQ(store->LastVersion(), "1_3");
        const auto* written = folder->Find(PurseFile("1_3"));
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(Text(*written), MakePurse(9)->ToJson().dump(2)) << "pretty, two-space indents";
        if (c.files.contains("1_2")) {
            // A save for the new version leaves the older file alone.
            EXPECT_NE(folder->Find(PurseFile("1_2")), nullptr) << "older files stay";
        }
        // Read through a new store, since the first would answer from its cache.
        EXPECT_EQ(MakeStore(folder)->Load<Purse>()->coins, 9) << "the next start reads the new file";
    }
}

// A save that does not reach the disk leaves "LastVersion" where it was, so the next start still
// finds the last good file.
TEST(GameDatabaseManager, AFailedWriteKeepsTheLastVersion) {
    const ScopedVersion version("1.3");
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    folder->Settings().SetString("LastVersion", "1_2");
    folder->Put(PurseFile("1_2"), Bytes(MakePurse(4)->ToJson().dump()));
    auto store = MakeStore(folder);
    // Switched off after the old file and the settings are in place, so that the store's own write
    // is what fails.
    folder->SetWritable(false);
    LogCapture log;
    EXPECT_FALSE(store->Save(MakePurse(9)));
    EXPECT_TRUE(log.Has(
        Engine::LogLevel::Error,
        "Failed to save object DataTests.Purse at file path memory:" + PurseFile("1_3") + " because of "));
    EXPECT_EQ(store->LastVersion(), "1_2");
    EXPECT_EQ(folder->Settings().GetString("LastVersion"), "1_2");
    // The cache takes the new record although the write failed, so the running process and the
    // disk differ: 9 here, 4 for the next start.
    EXPECT_EQ(store->Load<Purse>()->coins, 9) << "the process keeps what it was given";
    folder->SetWritable(true);
    EXPECT_EQ(MakeStore(folder)->Load<Purse>()->coins, 4);

    // Without a writer nothing is written and the version does not move either.
    store->SetDataWriter(nullptr);
    // The folder is writable again by now, so the missing writer is what makes this save fail.
    EXPECT_FALSE(store->Save(MakePurse(10)));
    EXPECT_EQ(folder->Settings().GetString("LastVersion"), "1_2");
}

TEST(GameDatabaseManager, IgnoresALastVersionThatIsNoVersionText) {
    const ScopedVersion version("1.3");
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    folder->Settings().SetString("LastVersion", "../../x");
    // A readable record lies exactly where the bad version text would lead. The null below
    // therefore shows that the text was not used for a path, not merely that no file was there.
    folder->Put("/GameDatabase/file_" + std::to_string(GameDatabaseManager::ClassKey("Purse")) + "_v_../../x",
                Bytes(MakePurse(4)->ToJson().dump()));
    LogCapture log;
    auto store = MakeStore(folder);
    // The bad text is dropped with a warning and the store goes on as if no version had run
    // before.
    EXPECT_TRUE(store->LastVersion().empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "\"LastVersion\" \"../../x\""));
    EXPECT_EQ(store->Load<Purse>(), nullptr);
    EXPECT_EQ(store->CurrentVersion(), "1_3");
}

TEST(GameDatabaseManager, ADamagedFileGivesNoneUntilASave) {
    const ScopedVersion version("2.0");
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    folder->Put(PurseFile("2_0"), Bytes("{not json"));
    auto store = MakeStore(folder);
    LogCapture log;
    EXPECT_EQ(store->Load<Purse>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Failed to load object DataTests.Purse at file path"));
    // The file is repaired behind the store's back. The load still gives null because the first
    // result, a failure, is remembered; a save replaces it.
    folder->Put(PurseFile("2_0"), Bytes(MakePurse(3)->ToJson().dump()));
    EXPECT_EQ(store->Load<Purse>(), nullptr) << "the failed load is cached";
    ASSERT_TRUE(store->Save(MakePurse(8)));
    EXPECT_EQ(store->Load<Purse>()->coins, 8);
}

TEST(GameDatabaseManager, ACachedRecordOfAnotherClassIsNotHandedOut) {
    auto store = MakeStore(std::make_shared<Engine::MemoryDataFolder>());
    ASSERT_TRUE(store->Save(MakePurse(2)));
    LogCapture log;
    // Purse and OtherPurse share a key, so this request hits the cached Purse. The store has to
    // compare the types and refuse, as handing it out would treat one class as the other.
    EXPECT_EQ(store->Load<OtherPurse>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "DataTests.OtherPurse"));
    // The refused request must not push the cached Purse out.
    EXPECT_EQ(store->Load<Purse>()->coins, 2);
}

TEST(SimpleCrypto, XorsCodeUnitsWithTheRepeatedKey) {
    const DatabaseCrypto crypto("key");
    // A text that equals the repeated key cancels out: "key", "key" and "ke" make eight units, and
    // each one XORed with itself is 0.
    const auto zeros = crypto.Encrypt("keykeyke");
    EXPECT_EQ(zeros, std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(crypto.Decrypt(zeros), "keykeyke");
    // 0x61 ^ 0x6B is 0x0A, a single byte.
    EXPECT_EQ(crypto.Encrypt("a"), std::vector<std::uint8_t>{'a' ^ 'k'});
    // Bad keys are refused in the constructor: an empty one has nothing to repeat, and 0xFF does
    // not occur in UTF-8.
    EXPECT_THROW(DatabaseCrypto(""), std::invalid_argument);
    EXPECT_THROW(DatabaseCrypto("\xff"), std::invalid_argument);
}

// Text past ASCII either comes back exactly or is refused; never written as something else.
TEST(SimpleCrypto, NonAsciiTextRoundTripsOrIsRefused) {
    struct Case {
        const char* text;
        const char* key;
        bool refused;
    };
    // The XOR works on UTF-16 units. The emoji is D83D DE00; with 'k' (0x6B) it becomes D856 DE6B,
    // still a high surrogate followed by a low one. In the last case 0x3000 ^ 0xE800 is 0xD800, a
    // high surrogate with nothing after it, which has no UTF-8 form.
    const Case cases[] = {
        {"caf\u00e9 \u20ac", "k", false},
        {"\U0001F600 smile", "k", false},  // a pair XORed with ASCII stays a pair
        {"\u2000", "\uF800", true},        // 0x2000 ^ 0xF800 is a lone high surrogate
        {"ab\u3000", "xy\uE800", true},    // the third unit meets the key's third
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DatabaseCrypto crypto(c.key);
        if (c.refused) {
            EXPECT_THROW(crypto.Encrypt(c.text), std::runtime_error);
        } else {
            EXPECT_EQ(crypto.Decrypt(crypto.Encrypt(c.text)), c.text);
        }
    }
    // 0xC3 opens a two-byte sequence whose second byte is absent, so the text is refused before it
    // could be XORed.
    EXPECT_THROW(DatabaseCrypto("k").Decrypt(Bytes("\xc3")), std::runtime_error) << "cut-off UTF-8";
}

TEST(GameDatabaseManager, KeepsTheCryptoItIsGiven) {
    const ScopedVersion version("0.0.0");
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    // A record written before any crypto stays readable, and plain until saved with one.
    ASSERT_TRUE(MakeStore(folder)->Save(MakePurse(1)));
    auto crypto = std::make_shared<DatabaseCrypto>("s3cret");
    auto store = MakeStore(folder, crypto);
    // Having a crypto does not rule out plain files: the record saved without one is still read.
    EXPECT_EQ(store->Load<Purse>()->coins, 1);
    // Loading leaves the file as it was; the change to encrypted bytes comes with the next save.
    EXPECT_EQ(Text(*folder->Find(PurseFile("0_0_0"))).front(), '{');

    ASSERT_TRUE(store->Save(MakePurse(5, "zo\u00eb")));
    const std::string written = Text(*folder->Find(PurseFile("0_0_0")));
    EXPECT_FALSE(nlohmann::json::accept(written)) << "not plain JSON: " << written;
    // The same indented JSON is written as without a crypto, and the cipher is applied to that
    // text as a whole.
    EXPECT_EQ(written, Text(crypto->Encrypt(MakePurse(5, "zo\u00eb")->ToJson().dump(2))));
    // A separate crypto object with an equal key, in a new store, shows that the file and the key
    // are enough to get the text back.
    EXPECT_EQ(MakeStore(folder, std::make_shared<DatabaseCrypto>("s3cret"))->Load<Purse>()->owner,
              "zo\u00eb");

    // SetCrypto too: the next save goes through the new one.
    auto other = std::make_shared<DatabaseCrypto>("other");
    store->SetCrypto(other);
    ASSERT_TRUE(store->Save(MakePurse(6)));
    EXPECT_EQ(Text(*folder->Find(PurseFile("0_0_0"))), Text(other->Encrypt(MakePurse(6)->ToJson().dump(2))));
}

// A text the crypto cannot carry fails the save instead of writing bytes that read back wrong.
TEST(GameDatabaseManager, ATextTheCryptoCannotCarryFailsTheWrite) {
    const ScopedVersion version("0.0.0");
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    auto store = MakeStore(folder, std::make_shared<DatabaseCrypto>("\uF800"));
    ASSERT_TRUE(store->Save(MakePurse(1, "plain")));
    // A copy, because Find gives a pointer into the folder, whose content a later save may change.
    const auto before = *folder->Find(PurseFile("0_0_0"));
    LogCapture log;
    // Every unit meets 0xF800: ASCII stays clear of the surrogates, U+2000 becomes a lone one.
    EXPECT_FALSE(store->Save(MakePurse(2, "\u2000")));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Failed to save object DataTests.Purse"));
    EXPECT_EQ(*folder->Find(PurseFile("0_0_0")), before);
    // Texts that are no UTF-8 are refused by the writer itself.
    EXPECT_FALSE(MakeStore(folder)->Save(MakePurse(3, "\xff")));
    EXPECT_EQ(*folder->Find(PurseFile("0_0_0")), before);
}
