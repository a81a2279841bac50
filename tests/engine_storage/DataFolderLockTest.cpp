/*
 * Checks that a data folder is held by one process at a time and that the hold ends with its lock
 * object. The parent takes the lock, then a forked child tries the same folder and hands its
 * Outcome back as an exit status. The remaining tests cover asking about a missing folder and a
 * path where no folder can be made.
 */
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/engine_storage/TestSupport.h"

using namespace Engine;
using Outcome = DataFolderLock::Outcome;

namespace {

// What a second process makes of the folder: its own open of the lock file, as another game's.
Outcome AcquireInChild(const std::filesystem::path& folder) {
    // The child leaves through _exit, so it runs no destructors or exit handlers of the test
    // program it was copied from.
    const pid_t child = ::fork();
    if (child == 0) {
        std::unique_ptr<DataFolderLock> lock;
        std::string error;
        ::_exit(static_cast<int>(DataFolderLock::Acquire(folder, lock, error)));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit status carries eight bits, so Outcome values must stay within 0 to 255.
    return static_cast<Outcome>(WEXITSTATUS(status));
}

}  // namespace

TEST(DataFolderLock, OneGameAtATimeAndFreedWhenItEnds) {
    TestSupport::TempFolder temp;
    // Neither level exists yet; Acquire has to create both.
    const auto folder = temp.Path() / "new" / "data";
    std::unique_ptr<DataFolderLock> first;
    std::string error;
    ASSERT_EQ(DataFolderLock::Acquire(folder, first, error), Outcome::Taken) << error;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AcquireInChild(folder), Outcome::HeldElsewhere);
    EXPECT_TRUE(DataFolderLock::IsHeld(folder));

    first.reset();
    EXPECT_FALSE(DataFolderLock::IsHeld(folder));
    EXPECT_EQ(AcquireInChild(folder), Outcome::Taken) << "a game that ended leaves the folder free";
}

TEST(DataFolderLock, LookingCreatesNothing) {
    TestSupport::TempFolder temp;
    EXPECT_FALSE(DataFolderLock::IsHeld(temp.Path() / "data"));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data"));
}

TEST(DataFolderLock, AFolderThatTakesNoFileIsUnavailableNotRefused) {
    TestSupport::TempFolder temp;
    std::ofstream(temp.Path() / "plain") << "a file where the folder should be";
    std::unique_ptr<DataFolderLock> lock;
    std::string error;
    EXPECT_EQ(DataFolderLock::Acquire(temp.Path() / "plain", lock, error), Outcome::Unavailable);
    EXPECT_EQ(lock, nullptr);
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
}
