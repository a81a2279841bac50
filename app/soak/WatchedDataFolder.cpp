/*
 * Passes file access on to an inner folder and keeps, per file, the bytes last saved and the
 * number of successful writes. Write can refuse before the inner folder is touched, and it reports
 * to the listener on both sides of the attempt.
 */
#include "app/soak/WatchedDataFolder.h"

namespace Soak {

WatchedDataFolder::WatchedDataFolder(std::shared_ptr<Engine::DataFolder> inner) : _inner(std::move(inner)) {}

Engine::ReadStatus WatchedDataFolder::Read(std::string_view name, std::vector<std::uint8_t>& out,
                                           std::string& error) const {
    return _inner->Read(name, out, error);
}

bool WatchedDataFolder::Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) {
    if (_listener) _listener(name, false, false);
    bool ok = false;
    if (_full) {
        error = "No space left on device";
    } else {
        ok = _inner->Write(name, data, error);
    }
    // Recorded only on success, so a refused or failed write leaves the earlier bytes as the saved
    // state.
    if (ok) {
        _written[std::string(name)].assign(data.begin(), data.end());
        ++_writes[std::string(name)];
    } else {
        ++_failedWrites;
    }
    if (_listener) _listener(name, true, ok);
    return ok;
}

int WatchedDataFolder::Writes(std::string_view name) const {
    auto found = _writes.find(name);
    return found == _writes.end() ? 0 : found->second;
}

// Leaves the write count alone; a file that cannot be read keeps its entry unchanged.
void WatchedDataFolder::RememberOnDisk(std::string_view name) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (_inner->Read(name, bytes, error) == Engine::ReadStatus::Ok)
        _written[std::string(name)] = std::move(bytes);
}

std::string WatchedDataFolder::SetAside(std::string_view name, std::string& error) {
    return _inner->SetAside(name, error);
}

}  // namespace Soak
