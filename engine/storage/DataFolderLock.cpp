#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

// A held lock makes flock fail at once rather than wait.
bool TryLock(int fd, int kind) {
    int result = 0;
    do {
        result = ::flock(fd, kind | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::unique_ptr<DataFolderLock>& lock, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    const auto path = folder / FileName;
    // A read-only open locks as well, so a lock file already there still counts on a read-only disk.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    if (TryLock(fd, LOCK_EX)) {
        lock.reset(new DataFolderLock(fd));
        return Outcome::Taken;
    }
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Outcome::HeldElsewhere;
    error = "cannot lock " + path.string() + ": " + std::strerror(why);
    return Outcome::Unavailable;
}

bool DataFolderLock::IsHeld(const std::filesystem::path& folder) {
    const int fd = ::open((folder / FileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = TryLock(fd, LOCK_SH);
    const bool held = !free && errno == EWOULDBLOCK;
    ::close(fd);  // also lets go of the shared lock just taken
    return held;
}

DataFolderLock::~DataFolderLock() {
    ::close(_fd);
}

}  // namespace Engine
