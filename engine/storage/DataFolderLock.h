#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Keeps a second game off a data folder: while one of these lives, the process holds an
// exclusive flock on a file inside the folder. The system drops the lock when the process ends,
// however it ends, so a killed game never leaves its folder locked.
class DataFolderLock {
public:
    static constexpr std::string_view FileName = "blackjack.lock";

    enum class Outcome {
        Taken,          // this process holds the folder
        HeldElsewhere,  // another process holds it
        Unavailable,    // no lock could be made (a read-only or missing disk): nothing to share it with
    };

    // Takes the lock on `folder`, creating the folder and the lock file when missing. On
    // `Unavailable`, `error` says why; `lock` is set only on `Taken`.
    static Outcome Acquire(const std::filesystem::path& folder, std::unique_ptr<DataFolderLock>& lock,
                           std::string& error);
    // Whether another process holds `folder` now. Creates nothing.
    static bool IsHeld(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}

    int _fd;
};

}  // namespace Engine
