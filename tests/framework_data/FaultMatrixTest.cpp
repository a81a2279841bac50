/*
 * Crosses three kinds of store with seven ways a file can be found at start, on a real folder on
 * disk. For a pair it writes a good backup holding 7 coins, places the fault at the record's own
 * name, starts the store and expects 7 back. It then checks that whatever was placed has moved to
 * a ".damaged-" name with its content unchanged. StoreKind hides the differences between the
 * stores behind a file name, a text and a load function, so a new store or fault needs just one
 * more entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/storage/FileDataFolder.h"
#include "framework/data/database/SimpleCrypto.h"
#include "framework/data/profile/SimpleCrypto.h"
#include "tests/framework_data/DataFixture.h"
#include "tests/framework_data/ProfileFixture.h"

using namespace DataTests;
using TarnFramework::GameDatabase::GameDatabaseManager;
using DatabaseCrypto = TarnFramework::GameDatabase::Crypto::SimpleCrypto;
using TestSupport::Bytes;

namespace {

constexpr const char* _KEY = "k1";

// The files of all three stores are written with the database's cipher, while two of them read
// with the profile's SimpleCrypto. The matrix thus also relies on both ciphers giving the same
// bytes for the same key.
std::vector<std::uint8_t> Encrypted(std::string_view text, const char* key = _KEY) {
    return DatabaseCrypto(key).Encrypt(text);
}

// A store of the framework as the matrix sees it: the file it keeps a record of coins in, the
// text of such a record, and a start of the store that says how many coins it loaded.
struct StoreKind {
    const char* name;
    std::string file;
    std::function<std::string(int coins)> text;
    std::function<std::optional<int>(std::shared_ptr<Engine::DataFolder>)> load;
};

std::vector<StoreKind> Stores() {
    return {
        {"records", GameDatabaseManager::FileName(GameDatabaseManager::ClassKey("Purse"), "0_0_0"),
         [](int coins) { return MakePurse(coins)->ToJson().dump(2); },
         [](std::shared_ptr<Engine::DataFolder> folder) -> std::optional<int> {
             auto purse = MakeStore(std::move(folder), std::make_shared<DatabaseCrypto>(_KEY))->Load<Purse>();
             // None is kept apart from a record with zero coins, so the test can tell a failed
             // load from a fresh record.
             if (purse == nullptr) return std::nullopt;
             return purse->coins;
         }},
        {"global record", "/Global.dat",
         [](int coins) {
             return nlohmann::json{{"coins", coins}}.dump();
         },
         [](std::shared_ptr<Engine::DataFolder> folder) -> std::optional<int> {
             auto data = MakeGameData(std::move(folder),
                                      std::make_shared<Zelvane::App::Core::Data::SimpleCrypto>(_KEY));
             data->LoadGlobalData();
             return data->GetGlobalData<Wallet>()->coins;
         }},
        {"profile", "/Profiles/alice.dat",
         [](int coins) {
             // The name is part of a profile's record, beside the coins.
             return nlohmann::json{{"coins", coins}, {"name", "alice"}}.dump();
         },
         [](std::shared_ptr<Engine::DataFolder> folder) -> std::optional<int> {
             auto data = MakeGameData(std::move(folder),
                                      std::make_shared<Zelvane::App::Core::Data::SimpleCrypto>(_KEY));
             data->LoadOrCreateProfileData("alice");
             return data->GetProfileData<Wallet>()->coins;
         }},
    };
}

// How a file can be found at start: each case puts it in place (or not) beside a good backup.
struct Fault {
    const char* name;
    std::function<void(const std::filesystem::path& file, const StoreKind& store)> place;
};

// The folders have to be made first, as an output stream creates a file but not the directories
// above it.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before a store opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Where a fault carries a well-formed record it holds 5 coins, not the backup's 7, so a store that
// accepted it would be noticed. "wrong type" decrypts to proper JSON and fails on the text in
// "coins"; "wrong key" is whole but was encrypted under another key. "unreadable" puts a directory
// where the file should be, with something inside to look for afterwards.
const Fault _FAULTS[] = {
    {"missing", [](auto&, auto&) {}},
    {"empty", [](auto& file, auto&) { WriteFile(file, {}); }},
    {"garbage", [](auto& file, auto&) { WriteFile(file, Bytes("\x01\x02 not a record")); }},
    {"truncated",
     [](auto& file, const StoreKind& store) {
         auto bytes = Encrypted(store.text(5));
         // Half of the bytes cuts the JSON before its closing brace.
         bytes.resize(bytes.size() / 2);
         WriteFile(file, bytes);
     }},
    {"wrong type",
     [](auto& file, auto&) { WriteFile(file, Encrypted(R"({"coins":"five","name":"alice"})")); }},
    {"wrong key",
     [](auto& file, const StoreKind& store) { WriteFile(file, Encrypted(store.text(5), "other")); }},
    {"unreadable", [](auto& file, auto&) { std::filesystem::create_directories(file / "inside"); }},
};

}  // namespace

// Whatever lies at a record's name, a start neither throws nor loses it: what cannot be read is
// kept aside as it was, and the backup is used.
TEST(FaultMatrix, ADamagedFileIsKeptAsideAndTheBackupUsed) {
    for (const StoreKind& store : Stores()) {
        for (const Fault& fault : _FAULTS) {
            SCOPED_TRACE(std::string(store.name) + ", " + fault.name);
            TestSupport::TempFolder temp;
            // The leading slash has to go: joining a path with an absolute one drops the left
            // side, and the test would write outside its temporary folder.
            const auto file = temp.Path() / store.file.substr(1);
            WriteFile(std::filesystem::path(file.string() + ".bak"), Encrypted(store.text(7)));
            fault.place(file, store);
            // Taken before the start, which moves the file away. For a missing file or a directory
            // it stays empty and is not compared.
            std::vector<std::uint8_t> placed;
            if (std::filesystem::is_regular_file(file)) {
                std::ifstream in(file, std::ios::binary);
                placed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            // Also true for a directory, which a start has to keep aside like a file.
            const bool wasThere = std::filesystem::exists(file);

            TestSupport::LogCapture log;
            std::optional<int> loaded;
            EXPECT_NO_THROW(loaded = store.load(std::make_shared<Engine::FileDataFolder>(temp.Path())));
            EXPECT_EQ(loaded, 7);

            std::vector<std::filesystem::path> aside;
            for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
                if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
                    aside.push_back(entry.path());
            // One copy and no more, so a start must not set the same file aside twice; a missing
            // file leaves nothing to keep.
            ASSERT_EQ(aside.size(), wasThere ? 1u : 0u);
            if (!wasThere) continue;
            EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "it was kept as"));
            if (std::filesystem::is_directory(aside[0])) {
                // A directory is moved as a whole, so what lay inside must still be there under
                // the new name.
                EXPECT_TRUE(std::filesystem::exists(aside[0] / "inside"));
            } else {
                std::ifstream in(aside[0], std::ios::binary);
                EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), placed);
            }
        }
    }
}
