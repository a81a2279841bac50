#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataFolder.h"

namespace Soak {

// A data folder in front of the real one that remembers what the game last saved in each
// file, can refuse every write the way a full or read-only disk does, and tells a listener
// before and after each write (so a process killed in between leaves a trace of which record
// was on its way to disk).
class WatchedDataFolder final : public Engine::DataFolder {
public:
    // Called with the file name, before the write (`done` false) and after it (`done` true,
    // `ok` whether it reached the disk).
    using WriteListener = std::function<void(std::string_view name, bool done, bool ok)>;

    explicit WatchedDataFolder(std::shared_ptr<Engine::DataFolder> inner);

    std::string Path() const override { return _inner->Path(); }
    Engine::ReadStatus Read(std::string_view name, std::vector<std::uint8_t>& out,
                            std::string& error) const override;
    bool Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) override;
    bool HoldsNonFile(std::string_view name) const override { return _inner->HoldsNonFile(name); }
    std::string SetAside(std::string_view name, std::string& error) override;
    std::vector<std::string> List(std::string_view folder, std::string& error) const override {
        return _inner->List(folder, error);
    }
    bool Remove(std::string_view name, std::string& error) override { return _inner->Remove(name, error); }

    // While set, every write fails with "No space left on device" and changes nothing.
    void SetFull(bool full) { _full = full; }
    bool Full() const { return _full; }
    void SetWriteListener(WriteListener listener) { _listener = std::move(listener); }

    // Counts what is on disk now as saved (the files an earlier session left).
    void RememberOnDisk(std::string_view name);
    // The bytes of the last write that reached the disk, per file name.
    const std::map<std::string, std::vector<std::uint8_t>, std::less<>>& Written() const { return _written; }
    int FailedWrites() const { return _failedWrites; }
    // Writes of a file that reached the disk.
    int Writes(std::string_view name) const;

private:
    std::shared_ptr<Engine::DataFolder> _inner;
    bool _full = false;
    WriteListener _listener;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> _written;
    std::map<std::string, int, std::less<>> _writes;
    int _failedWrites = 0;
};

}  // namespace Soak
