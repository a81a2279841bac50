/*
 * Exercises GameData: which profile names it takes, how profiles are loaded, switched, listed and
 * deleted, and how the global record and the prototypes behave. Tests about what reaches the disk
 * use a real temporary folder and list everything in it; the others use a folder in memory and
 * look up files by name. A record has to be loaded before it can be read or saved, and in these
 * tests changes to coins reach a file through a save or a switch that asks for one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/storage/FileDataFolder.h"
#include "framework/data/profile/ProfileNameInvalidException.h"
#include "framework/data/profile/ProfileNameIsNullException.h"
#include "framework/data/profile/SimpleCrypto.h"
#include "tests/framework_data/DataFixture.h"
#include "tests/framework_data/ProfileFixture.h"

using namespace DataTests;
using namespace Zelvane::App::Core::Data;
using TestSupport::Bytes;

namespace {

int Coins(GameData& data) {
    return data.GetProfileData<Wallet>()->coins;
}

// Directories are listed too, so even an empty one left behind is seen. The order in which a
// directory is walked is unspecified, hence the sort before lists are compared.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A profile's name becomes a file name: only plain names are taken, and a refused one touches
// nothing, in the profiles' folder or anywhere else.
TEST(GameData, TakesOnlyPlainProfileNames) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The two long names mark the limit: 32 characters pass and 33 do not. The last name needs its
    // length given, as the literal alone would end at the NUL and arrive as "a", which is valid.
    const Case cases[] = {
        {"default", true},
        {"alice", true},
        {"Bob Smith-2_x", true},
        {std::string(32, 'a'), true},
        {" x", false},
        {"x ", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {std::string(33, 'a'), false},
        {"caf\u00e9", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameData::IsValidProfileName(c.name), c.valid);
        TestSupport::TempFolder temp;
        // The store lives one level below the temporary folder while the listing starts at the
        // top, so a file written beside the store's own folder would show up as well.
        auto data = MakeGameData(std::make_shared<Engine::FileDataFolder>(temp.Path() / "data"));
        if (c.valid) {
            data->LoadOrCreateProfileData(c.name);
            ASSERT_TRUE(data->SaveProfileData());
            EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"data", "data/Profiles",
                                                                      "data/Profiles/" + c.name + ".dat"}));
            EXPECT_TRUE(data->DeleteProfileData(c.name));
            // Deleting takes the file and leaves the Profiles folder in place.
            EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"data", "data/Profiles"}));
            continue;
        }
        // Something has to be loaded first: the switch below asks for a save, and the check has to
        // happen before that save or the default profile would appear on disk.
        data->LoadDefaultProfileData();
        EXPECT_THROW(data->LoadOrCreateProfileData(c.name), ProfileNameInvalidException);
        EXPECT_THROW(data->SwitchProfile(c.name, true), ProfileNameInvalidException);
        EXPECT_THROW(data->DeleteProfileData(c.name), ProfileNameInvalidException);
        EXPECT_EQ(data->GetCurrentProfileName(), "default") << "the loaded profile stays";
        EXPECT_TRUE(Entries(temp.Path()).empty()) << "not even the default profile was saved";
    }
    auto data = MakeGameData(std::make_shared<Engine::MemoryDataFolder>());
    // An empty name has an exception type of its own, apart from the names that are refused for
    // their characters or length.
    EXPECT_THROW(data->LoadOrCreateProfileData(""), ProfileNameIsNullException);
    // Caught by hand because EXPECT_THROW checks the type but gives no access to the message.
    try {
        data->LoadOrCreateProfileData("../x");
        ADD_FAILURE() << "../x was taken";
    } catch (const ProfileNameInvalidException& refused) {
        EXPECT_STREQ(refused.what(), "Profile name \"../x\" is not allowed");
    }
}

TEST(GameData, ListsOnlyProfilesByName) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    // Two of the nine names count. Backups, temporary files, damaged copies and other endings drop
    // out, "bad name!" fails the name rule, eve lies in a subfolder and frank outside Profiles.
    // Bob is put in before alice, so the expected list also shows the sorting.
    for (const char* name :
         {"/Profiles/bob.dat", "/Profiles/alice.dat", "/Profiles/alice.dat.bak", "/Profiles/carol.dat.tmp",
          "/Profiles/dan.dat.damaged-20240101T000000Z", "/Profiles/bad name!.dat", "/Profiles/notes.txt",
          "/Profiles/sub/eve.dat", "/frank.dat"})
        folder->Put(name, Bytes("{}"));
    EXPECT_EQ(MakeGameData(folder)->GetProfileNames(), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_TRUE(MakeGameData(std::make_shared<Engine::MemoryDataFolder>())->GetProfileNames().empty());
}

TEST(GameData, ANewProfileStartsEmptyAndEachKeepsItsOwnFile) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    auto data = MakeGameData(folder);
    int loads = 0;
    // Counts loads that really happen: alice, bob, then alice again make the three expected
    // further down.
    data->OnProfileLoaded.Subscribe([&] { ++loads; });
    data->LoadOrCreateProfileData("alice");
    data->LoadOrCreateProfileData("alice");
    EXPECT_EQ(loads, 1) << "the same name twice loads once";
    data->GetProfileData<Wallet>()->coins = 5;
    // The flag asks for alice to be saved on the way out. Her 5 coins come back later through this
    // save, as the test makes no explicit one before then.
    data->SwitchProfile("bob", true);
    EXPECT_EQ(Coins(*data), 0) << "not alice's coins";
    EXPECT_EQ(data->GetCurrentProfileName(), "bob");
    EXPECT_EQ(folder->Find("/Profiles/bob.dat"), nullptr) << "nothing saved before asked";
    ASSERT_TRUE(data->SaveProfileData());
    EXPECT_EQ(Text(*folder->Find("/Profiles/bob.dat")), R"({"coins":0,"name":"bob"})") << "compact JSON";

    data->SwitchProfile("alice", false);
    EXPECT_EQ(Coins(*data), 5);
    EXPECT_EQ(loads, 3);
    // Deleting the loaded profile forgets it and removes its file with the backup.
    data->GetProfileData<Wallet>()->coins = 6;
    // This is the second write of alice's file, after the one made by the switch, and it is what
    // leaves a backup for the deletion to remove.
    ASSERT_TRUE(data->SaveProfileData());
    ASSERT_NE(folder->Find("/Profiles/alice.dat.bak"), nullptr);
    EXPECT_TRUE(data->DeleteProfileData("alice"));
    EXPECT_THROW(data->GetProfileData<Wallet>(), ProfileDataNotLoadedException);
    EXPECT_EQ(data->GetCurrentProfileName(), std::nullopt);
    EXPECT_EQ(folder->Find("/Profiles/alice.dat"), nullptr);
    EXPECT_EQ(folder->Find("/Profiles/alice.dat.bak"), nullptr);
    EXPECT_EQ(data->GetProfileNames(), std::vector<std::string>{"bob"});
}

TEST(GameData, KeepsTheGlobalRecordApartAndThroughItsCrypto) {
    auto folder = std::make_shared<Engine::MemoryDataFolder>();
    auto data = MakeGameData(folder, std::make_shared<SimpleCrypto>("pass"));
    // Before the load, reading throws while saving just reports false, so callers have to expect
    // two kinds of failure.
    EXPECT_THROW(data->GetGlobalData<Wallet>(), GlobalDataNotLoadedException);
    EXPECT_FALSE(data->SaveGlobalData());
    data->LoadGlobalData();
    data->GetGlobalData<Wallet>()->coins = 12;
    ASSERT_TRUE(data->SaveGlobalData());
    const std::string written = Text(*folder->Find("/Global.dat"));
    // If the bytes parsed as JSON, the crypto would have been bypassed.
    EXPECT_FALSE(nlohmann::json::accept(written)) << written;

    auto again = MakeGameData(folder, std::make_shared<SimpleCrypto>("pass"));
    again->LoadGlobalData();
    EXPECT_EQ(again->GetGlobalData<Wallet>()->coins, 12);
    // With no prototype added, clearing takes the coins from 12 to their plain default of 0.
    again->ClearDefaultData();
    EXPECT_EQ(again->GetGlobalData<Wallet>()->coins, 0);
}

// Prototypes are the values that ClearDefaultData resets records to. One clear reaches both the
// profile and the global record, and the prototypes are looked up at that moment, not when the
// record is loaded.
TEST(GameData, RecordsSeeTheStoresPrototypesAsTheyChange) {
    auto data = MakeGameData(std::make_shared<Engine::MemoryDataFolder>());
    data->LoadDefaultProfileData();
    data->LoadGlobalData();
    int cleared = 0;
    data->OnDefaultDataCleared.Subscribe([&] { ++cleared; });
    // The records were given the map before the prototypes went in, and see them.
    data->AddPrototypeData(PrototypeMap{{"Wallet", nlohmann::json{{"coins", 50}}}});
    data->AddPrototypeData("Other", std::nullopt);
    data->ClearDefaultData();
    EXPECT_EQ(Coins(*data), 50);
    EXPECT_EQ(data->GetGlobalData<Wallet>()->coins, 50);
    // Replaces the Wallet entry of 50. The text cannot become a number, so the clear falls back to
    // 0 and does not keep the 50 from before.
    data->AddPrototypeData("Wallet", nlohmann::json{{"coins", "many"}});
    data->ClearDefaultData();
    EXPECT_EQ(Coins(*data), 0) << "a prototype that does not build gives none";
    data->AddPrototypeData("Wallet", nlohmann::json{{"coins", 3}});
    // The 3 just added must be gone again, which the 0 after the next clear shows.
    data->ClearPrototypeData();
    data->ClearDefaultData();
    EXPECT_EQ(Coins(*data), 0);
    // One event for each of the three clears, the one with the unusable prototype included.
    EXPECT_EQ(cleared, 3);
}
