/*
 * Tries once, on construction, to lock a data folder, and turns the outcome into leave to play or
 * a refusal with its message.
 */
#include "app/DataFolderClaim.h"

#include "engine/core/Log.h"

namespace App {

DataFolderClaim::DataFolderClaim(const std::filesystem::path& folder) {
    std::string error;
    switch (Engine::DataFolderLock::Acquire(folder, _lock, error)) {
        case Engine::DataFolderLock::Outcome::Taken:
            break;
        case Engine::DataFolderLock::Outcome::HeldElsewhere:
            _refused = true;
            _message = "The game is already open on the saves in " + folder.string() + ".";
            break;
        // Only the log hears of this: _refused stays false, so the command goes on.
        case Engine::DataFolderLock::Outcome::Unavailable:
            Engine::Log::Warning("Playing without a lock on the data folder (" + error + ")");
            break;
    }
}

}  // namespace App
