/*
 * Holds the file-backed and the in-memory data folder to one contract, then tests what is
 * particular to each. The contract covers reading, backups, damaged copies, sub folders and
 * refused names, and runs once per kind through a parameterized fixture. The file-backed tests put
 * directories, links and plain files in the way and look at the disk directly to see what a write
 * really did. The last ones go through SaveFile, which sits on top of a folder and reports to
 * SaveFailures. Clock, the environment and SaveFailures are process-wide, so tests that change
 * them put them back at their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/storage/FileDataFolder.h"
#include "engine/storage/MemoryDataFolder.h"
#include "engine/storage/SaveFailures.h"
#include "engine/storage/SaveFile.h"
#include "tests/engine_storage/TestSupport.h"

using namespace Engine;
using TestSupport::Bytes;

namespace {

// A failed read is recorded as a test failure but does not stop the caller, which goes on with
// whatever was put in out.
std::vector<std::uint8_t> ReadOk(const DataFolder& folder, std::string_view name) {
    std::vector<std::uint8_t> out;
    std::string error;
    EXPECT_EQ(folder.Read(name, out, error), ReadStatus::Ok) << name << ": " << error;
    return out;
}

// Goes straight to the disk, past the DataFolder, so it can also look at files outside the folder.
// The stream buffer iterators keep whitespace and line ends as they are.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ReadStatus StatusOf(const DataFolder& folder, std::string_view name) {
    std::vector<std::uint8_t> out;
    std::string error;
    return folder.Read(name, out, error);
}

// Both folders must keep the same promises, so every case runs on each.
struct FolderKind {
    // Becomes the last part of the test's name, so it may hold only characters that gtest accepts
    // there.
    const char* name;
    // Gets the path the folder should live at; the in-memory kind ignores it.
    std::function<std::shared_ptr<DataFolder>(const std::filesystem::path&)> make;
};

class DataFolderContract : public ::testing::TestWithParam<FolderKind> {
protected:
    // Must stay declared before folder, whose initializer uses its path. Destruction runs the
    // other way, so the folder object goes first.
    TestSupport::TempFolder temp;
    // Lies one level below temp, so a name that climbs out with ".." would land in temp, where a
    // test can look for it.
    std::shared_ptr<DataFolder> folder = GetParam().make(temp.Path() / "data");
};

}  // namespace

TEST_P(DataFolderContract, WritesReadsAndKeepsThePreviousContentAsBackup) {
    std::string error;
    EXPECT_EQ(StatusOf(*folder, "/PlayerData.dat"), ReadStatus::Missing);
    ASSERT_TRUE(folder->Write("/PlayerData.dat", Bytes("first"), error)) << error;
    // The first write has no earlier content to keep, so no backup appears.
    EXPECT_EQ(StatusOf(*folder, "/PlayerData.dat.bak"), ReadStatus::Missing);
    ASSERT_TRUE(folder->Write("/PlayerData.dat", Bytes("second, longer"), error)) << error;
    ASSERT_TRUE(folder->Write("/PlayerData.dat", Bytes("third"), error)) << error;
    EXPECT_EQ(ReadOk(*folder, "/PlayerData.dat"), Bytes("third"));  // no tail of the longer content
    // The backup is one step behind: after "first", "second, longer" and "third" it holds the
    // second, and "first" is gone.
    EXPECT_EQ(ReadOk(*folder, "/PlayerData.dat.bak"), Bytes("second, longer"));
}

TEST_P(DataFolderContract, SetsADamagedFileAsideUnderAStampedName) {
    // With the time held still at 13:00 on 9 March 2024, both SetAside calls get the stamp
    // 20240309T130000Z and collide, which forces the "-2" suffix.
    Clock::SetSource(
        [] { return std::chrono::sys_days(std::chrono::year(2024) / 3 / 9) + std::chrono::hours(13); });
    std::string error;
    ASSERT_TRUE(folder->Write("/StatisticData.dat", Bytes("junk"), error));
    const std::string first = folder->SetAside("/StatisticData.dat", error);
    ASSERT_TRUE(folder->Write("/StatisticData.dat", Bytes("junk 2"), error));
    const std::string second = folder->SetAside("/StatisticData.dat", error);
    // The source is set through a static call and would otherwise stay in place for tests that run
    // later in this process.
    Clock::SetSource(nullptr);

    EXPECT_EQ(first, "/StatisticData.dat.damaged-20240309T130000Z");
    EXPECT_EQ(second, first + "-2");  // never over an earlier damaged file
    EXPECT_EQ(StatusOf(*folder, "/StatisticData.dat"), ReadStatus::Missing);
    EXPECT_EQ(ReadOk(*folder, first), Bytes("junk"));
    EXPECT_EQ(ReadOk(*folder, second), Bytes("junk 2"));
    // An empty name is the answer when nothing was moved, here because the file does not exist.
    EXPECT_TRUE(folder->SetAside("/Nothing.dat", error).empty());
}

TEST_P(DataFolderContract, KeepsFilesInSubFoldersWithTheirBackupsAndDamagedCopiesBeside) {
    std::string error;
    EXPECT_TRUE(folder->List("/Profiles", error).empty()) << "a missing folder lists nothing";
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_TRUE(folder->Write("/Profiles/alice.dat", Bytes("a1"), error)) << error;
    ASSERT_TRUE(folder->Write("/Profiles/alice.dat", Bytes("a2"), error)) << error;
    ASSERT_TRUE(folder->Write("/Profiles/bob.dat", Bytes("b"), error)) << error;
    ASSERT_TRUE(folder->Write("/Profiles/deep/x.dat", Bytes("x"), error)) << error;
    ASSERT_TRUE(folder->Write("/Global.dat", Bytes("g"), error)) << error;
    EXPECT_EQ(ReadOk(*folder, "/Profiles/alice.dat"), Bytes("a2"));
    EXPECT_EQ(ReadOk(*folder, "/Profiles/alice.dat.bak"), Bytes("a1"));

    const std::string aside = folder->SetAside("/Profiles/bob.dat", error);
    EXPECT_TRUE(aside.starts_with("/Profiles/bob.dat.damaged-")) << aside;
    EXPECT_EQ(ReadOk(*folder, aside), Bytes("b"));
    // SetAside returns the name with its folder, while List gives bare leaf names, so the
    // "/Profiles/" prefix is cut off before comparing.
    const std::string damagedLeaf = aside.substr(std::string("/Profiles/").size());
    // The comparison is exact, so it also fixes the sorted order and that the sub folder "deep" is
    // left out. The original bob.dat is gone because SetAside moves the file rather than copying
    // it.
    EXPECT_EQ(folder->List("/Profiles", error),
              (std::vector<std::string>{"alice.dat", "alice.dat.bak", damagedLeaf}));
    EXPECT_EQ(folder->List("", error), std::vector<std::string>{"Global.dat"});

    EXPECT_TRUE(folder->Remove("/Profiles/alice.dat", error)) << error;
    // The backup is a file of its own: removing alice.dat leaves it behind, and it takes a second
    // call to remove it.
    EXPECT_TRUE(folder->Remove("/Profiles/alice.dat.bak", error)) << error;
    // Removing a file that does not exist counts as success, since the wanted state already holds.
    EXPECT_TRUE(folder->Remove("/Profiles/never.dat", error)) << "nothing left there";
    EXPECT_EQ(StatusOf(*folder, "/Profiles/alice.dat"), ReadStatus::Missing);
    EXPECT_EQ(folder->List("/Profiles", error), std::vector<std::string>{damagedLeaf});
    EXPECT_EQ(ReadOk(*folder, "/Profiles/deep/x.dat"), Bytes("x"));
}

// A name that could reach out of the folder is refused by every operation before anything is
// touched: nothing is written, read, moved or removed, inside the folder or beside it.
TEST_P(DataFolderContract, RefusesNamesThatCouldLeaveTheFolder) {
    std::string error;
    // Gives the refused names something to hit: "/x" is what a name cut at its NUL byte would
    // reach, and its content is checked again after the loop.
    ASSERT_TRUE(folder->Write("/x", Bytes("inside"), error)) << error;
    // The last name needs its explicit length of 7. Built from a plain C string it would end at
    // the NUL and become "/x", which is a valid name.
    const std::string refused[] = {"",
                                   "/",
                                   "/..",
                                   "/../x",
                                   "/a/../../x",
                                   "/a/./b",
                                   "//etc/x",
                                   "/a//b",
                                   "/a/",
                                   "/a\\..\\x",
                                   std::string("/x\0.bak", 7)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        // Cleared before the calls whose message is checked, so that a message left by an earlier
        // call cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(folder->Write(name, Bytes("out"), error));
        EXPECT_NE(error.find("not allowed"), std::string::npos) << error;
        std::vector<std::uint8_t> out;
        error.clear();
        // A refused name reads as Unreadable, not Missing, so a caller does not take it for a
        // record that was simply never saved.
        EXPECT_EQ(folder->Read(name, out, error), ReadStatus::Unreadable);
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(folder->SetAside(name, error).empty());
        EXPECT_FALSE(folder->Remove(name, error));
        EXPECT_FALSE(folder->HoldsNonFile(name));
        // The shortest names are left out because List accepts the root, as the "/" after the loop
        // shows.
        if (name.size() > 1) {
            error.clear();
            EXPECT_TRUE(folder->List(name, error).empty());
            EXPECT_FALSE(error.empty());
        }
    }
    // Exactly one file is left: no refused write added a file here, and no SetAside or Remove took
    // "x" away.
    EXPECT_EQ(folder->List("/", error), std::vector<std::string>{"x"});
    EXPECT_EQ(ReadOk(*folder, "/x"), Bytes("inside"));
    // Where "/../x" would end up if it were resolved from temp/data.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "etc"));
}

// Runs each DataFolderContract test twice, once per kind. A new DataFolder implementation joins
// the contract by being added to these values.
INSTANTIATE_TEST_SUITE_P(Folders, DataFolderContract,
                         ::testing::Values(FolderKind{"File",
                                                      [](const std::filesystem::path& path) {
                                                          return std::make_shared<FileDataFolder>(path);
                                                      }},
                                           FolderKind{"Memory",
                                                      [](const std::filesystem::path&) {
                                                          return std::make_shared<MemoryDataFolder>();
                                                      }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FileDataFolder, CreatesNothingBeforeTheFirstWrite) {
    TestSupport::TempFolder temp;
    // Both "a" and "b" are missing, so the first write has to create more than one level.
    FileDataFolder folder(temp.Path() / "a" / "b");
    EXPECT_EQ(StatusOf(folder, "/PlayerData.dat"), ReadStatus::Missing);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "a"));
    std::string error;
    ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("x"), error)) << error;
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "a" / "b" / "PlayerData.dat"));
    // New content goes through a ".tmp" file beside the target; after a successful write none may
    // be left.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "a" / "b" / "PlayerData.dat.tmp"));
}

TEST(FileDataFolder, MakesASubFolderOnlyAtItsFirstWriteAndListsOnlyItsFiles) {
    TestSupport::TempFolder temp;
    FileDataFolder folder(temp.Path() / "data");
    std::string error;
    EXPECT_EQ(StatusOf(folder, "/Profiles/a.dat"), ReadStatus::Missing);
    EXPECT_TRUE(folder.List("/Profiles", error).empty());
    EXPECT_TRUE(folder.Remove("/Profiles/a.dat", error));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data")) << "looking writes nothing";

    ASSERT_TRUE(folder.Write("/Profiles/a.dat", Bytes("a"), error)) << error;
    EXPECT_EQ(Contents(temp.Path() / "data" / "Profiles" / "a.dat"), "a");
    // The directory and the link carry names that look like records, so they can be left out of
    // the list only by what they are, not by what they are called. The link even points to a
    // regular file.
    std::filesystem::create_directory(temp.Path() / "data" / "Profiles" / "sub.dat");
    std::filesystem::create_symlink(temp.Path() / "data" / "Profiles" / "a.dat",
                                    temp.Path() / "data" / "Profiles" / "link.dat");
    EXPECT_EQ(folder.List("/Profiles", error), std::vector<std::string>{"a.dat"});
    EXPECT_FALSE(folder.Remove("/Profiles/sub.dat", error)) << "a folder is no file to remove";
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "data" / "Profiles" / "sub.dat"));
}

TEST(FileDataFolder, AFailedWriteLeavesTheOldFileAndBackupIntact) {
    TestSupport::TempFolder temp;
    FileDataFolder folder(temp.Path());
    std::string error;
    // Two writes are needed so that there is a backup to lose: the file now holds "good" and the
    // backup "old".
    ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("old"), error));
    ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("good"), error));
    // A directory where the new file must go makes its creation fail, even for root.
    std::filesystem::create_directory(temp.Path() / "PlayerData.dat.tmp");
    EXPECT_FALSE(folder.Write("/PlayerData.dat", Bytes("new"), error));
    EXPECT_NE(error.find("PlayerData.dat.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadOk(folder, "/PlayerData.dat"), Bytes("good"));
    // Had the backup been renewed before the temporary file was known to be writable, it would now
    // hold "good" and "old" would be lost.
    EXPECT_EQ(ReadOk(folder, "/PlayerData.dat.bak"), Bytes("old"));

    std::filesystem::remove(temp.Path() / "PlayerData.dat.tmp");
    EXPECT_TRUE(folder.Write("/PlayerData.dat", Bytes("new"), error)) << "the next save point retries";
    EXPECT_EQ(ReadOk(folder, "/PlayerData.dat"), Bytes("new"));
}

// Whatever lies at the temporary's name, a save writes only its own new file: a link is never
// followed (the file it points to keeps its bytes) and an old file never written through.
TEST(FileDataFolder, NeverWritesThroughWhatLiesAtTheTemporaryName) {
    // Each case places something different at the temporary's name; outside is a file beyond the
    // data folder that must not change.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& tmp, const std::filesystem::path& outside)> place;
    };
    // The second case links to a name that does not exist: opening it for creation would follow
    // the link and make "outside-new". The hard link shares its content with the outside file, so
    // truncating the temporary in place would empty that file too.
    const Case cases[] = {
        {"a link to a file outside",
         [](auto& tmp, auto& outside) { std::filesystem::create_symlink(outside, tmp); }},
        {"a link to a missing file",
         [](auto& tmp, auto& outside) { std::filesystem::create_symlink(outside.string() + "-new", tmp); }},
        {"a hard link to a file outside",
         [](auto& tmp, auto& outside) { std::filesystem::create_hard_link(outside, tmp); }},
        {"a file left by a cut-short save", [](auto& tmp, auto&) { std::ofstream(tmp) << "half a reco"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempFolder temp;
        const auto outside = temp.Path() / "outside";
        std::ofstream(outside) << "not the game's";
        FileDataFolder folder(temp.Path() / "data");
        std::string error;
        // The first write also creates the data folder, without which place could not put anything
        // at the temporary's name.
        ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("old"), error)) << error;
        c.place(temp.Path() / "data" / "PlayerData.dat.tmp", outside);

        // The obstacle must not make the save fail either; the write has to get it out of the way
        // and go through.
        ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("new"), error)) << error;
        EXPECT_EQ(ReadOk(folder, "/PlayerData.dat"), Bytes("new"));
        EXPECT_EQ(ReadOk(folder, "/PlayerData.dat.bak"), Bytes("old"));
        EXPECT_EQ(Contents(outside), "not the game's");
        EXPECT_FALSE(std::filesystem::exists(outside.string() + "-new"));
        // If the link itself had been moved into place, reading would still seem to work, but the
        // record would live outside the folder.
        EXPECT_FALSE(std::filesystem::is_symlink(temp.Path() / "data" / "PlayerData.dat"));
    }
}

TEST(FileDataFolder, AFolderThatCannotBeCreatedFailsTheWrite) {
    TestSupport::TempFolder temp;
    std::ofstream(temp.Path() / "file") << "in the way";
    // The parent of the wanted folder is a plain file, so creating the directory must fail
    // whatever rights the user has.
    FileDataFolder folder(temp.Path() / "file" / "data");
    std::string error;
    EXPECT_FALSE(folder.Write("/PlayerData.dat", Bytes("x"), error));
    EXPECT_FALSE(error.empty());
}

TEST(FileDataFolder, ReportsAnUnreadableEntry) {
    TestSupport::TempFolder temp;
    // Something does exist at the name, so Missing would be the wrong answer: a directory there is
    // reported as Unreadable, with its name in the message.
    std::filesystem::create_directory(temp.Path() / "PlayerData.dat");
    FileDataFolder folder(temp.Path());
    std::vector<std::uint8_t> out;
    std::string error;
    EXPECT_EQ(folder.Read("/PlayerData.dat", out, error), ReadStatus::Unreadable);
    EXPECT_NE(error.find("PlayerData.dat"), std::string::npos) << error;
}

TEST(MemoryDataFolder, FailsWritesWhileNotWritable) {
    MemoryDataFolder folder;
    std::string error;
    ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("good"), error));
    folder.SetWritable(false);
    EXPECT_FALSE(folder.Write("/PlayerData.dat", Bytes("new"), error));
    EXPECT_EQ(ReadOk(folder, "/PlayerData.dat"), Bytes("good"));
    // A refused write must not touch the backup either. Only one write has succeeded, so there is
    // none yet.
    EXPECT_EQ(folder.Find("/PlayerData.dat.bak"), nullptr);
}

TEST(DataFolder, DefaultPathFollowsXdg) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The texts are copied because setenv and unsetenv may invalidate what getenv returned. The
    // pointers themselves are later used just to tell a variable that was unset from one that was
    // empty.
    const std::string keepData = savedData ? savedData : "", keepHome = savedHome ? savedHome : "";
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/xdg/data/blackjack");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules allow only absolute paths, so a relative value is ignored and the default
    // below HOME applies, as if the variable were unset.
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/blackjack");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/blackjack");
    savedData ? ::setenv("XDG_DATA_HOME", keepData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", keepHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST(DataFolder, ScopedFolderOverridesOnlyTheCallingThread) {
    auto mine = std::make_shared<MemoryDataFolder>();
    const auto before = DataFolder::Current();
    {
        ScopedDataFolder scope(mine);
        EXPECT_EQ(DataFolder::Current(), mine);
        std::shared_ptr<DataFolder> seenElsewhere;
        // The join comes before seenElsewhere is read, so the two threads never use it at the same
        // time.
        std::thread([&] { seenElsewhere = DataFolder::Current(); }).join();
        EXPECT_NE(seenElsewhere, mine);
    }
    // Leaving the scope brings back whatever was current before it, not a fixed default.
    EXPECT_EQ(DataFolder::Current(), before);
}

// A folder named like a record's backup or temporary would make every save of the record fail
// for good; loading the record moves it aside like a damaged file, and saves work again.
TEST(FileDataFolder, ANonFileAtABackupOrTemporaryNameIsSetAsideAtLoad) {
    for (const char* side : {"PlayerData.dat.bak", "PlayerData.dat.tmp", "PlayerData.dat.bak.tmp"}) {
        SCOPED_TRACE(side);
        TestSupport::TempFolder temp;
        FileDataFolder folder(temp.Path());
        std::string error;
        ASSERT_TRUE(folder.Write("/PlayerData.dat", Bytes("old"), error)) << error;
        // The directory inside makes this one non-empty, so it cannot be replaced by a rename or
        // deleted by a simple remove. It also proves later that the content was kept.
        std::filesystem::create_directories(temp.Path() / side / "inside");

        std::vector<std::uint8_t> loaded;
        // The callback copies the bytes into loaded so that they can be compared after Load
        // returns. The result must be File: an obstacle at a side name does not make the record
        // itself damaged.
        EXPECT_EQ(SaveFile::Load(folder, "/PlayerData.dat",
                                 [&](auto bytes) { loaded.assign(bytes.begin(), bytes.end()); }),
                  SaveSource::File);
        EXPECT_EQ(loaded, Bytes("old"));
        EXPECT_FALSE(std::filesystem::is_directory(temp.Path() / side));
        // The time stamp in the name is not fixed here, so the entry is searched for by its
        // prefix.
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            keptAside |= entry.path().filename().string().starts_with(std::string(side) + ".damaged-") &&
                         std::filesystem::exists(entry.path() / "inside");
        EXPECT_TRUE(keptAside);

        EXPECT_TRUE(SaveFile::Save(folder, "/PlayerData.dat", Bytes("new")));
        EXPECT_EQ(ReadOk(folder, "/PlayerData.dat"), Bytes("new"));
    }
}

// The player hears of the first failed save of the process only, with what went wrong, whether
// the game listens before or after it.
TEST(SaveFailures, TheFirstFailureReachesTheHookOnce) {
    TestSupport::TempFolder temp;
    std::ofstream(temp.Path() / "plain") << "a file where the folder should be";
    // The folder's root is a plain file, so each save into it fails and the message names "plain".
    FileDataFolder folder(temp.Path() / "plain");
    for (const bool hookFirst : {true, false}) {
        SCOPED_TRACE(hookFirst ? "hook set before the failure" : "hook set after it");
        // The failure state is static; without this the second round would still know the first
        // round's failure.
        SaveFailures::Reset();
        std::vector<std::string> told;
        // Refers to told, which ends with each round, so the hook must not be called after that.
        const auto hook = [&](const std::string& why) { told.push_back(why); };
        if (hookFirst) SaveFailures::SetFirstFailureHook(hook);
        EXPECT_FALSE(SaveFile::Save(folder, "/PlayerData.dat", Bytes("x")));
        EXPECT_FALSE(SaveFile::Save(folder, "/StatisticData.dat", Bytes("y")));
        // A hook set late still hears of the failure that came before it, and of the first one
        // rather than the latest.
        if (!hookFirst) SaveFailures::SetFirstFailureHook(hook);
        // Two saves failed but one message arrived. This has to be an ASSERT because told[0] is
        // read next.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("plain"), std::string::npos) << told[0];
        EXPECT_EQ(SaveFailures::First(), told[0]);
    }
    SaveFailures::Reset();
}
