#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DataFolderLock.h"

namespace App {

// A command's hold on the data folder it plays on, for as long as it runs: two games on one
// folder would overwrite each other's saves. A folder that cannot be locked at all (a read-only
// disk) is played on without a lock: no other game can save there either.
class DataFolderClaim {
public:
    explicit DataFolderClaim(const std::filesystem::path& folder);

    // Another game has the folder open; the command must not play on it.
    bool Refused() const { return _refused; }
    // What the player is told when refused.
    const std::string& Message() const { return _message; }

private:
    std::unique_ptr<Engine::DataFolderLock> _lock;
    bool _refused = false;
    std::string _message;
};

}  // namespace App
