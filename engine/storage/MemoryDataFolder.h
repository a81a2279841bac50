#pragma once

#include <map>
#include <string>

#include "engine/storage/DataFolder.h"

namespace Engine {

// A data folder that lives in memory only: no file is ever written. Meant for the simulator,
// which saves twice a round; once a file has been written, rewriting it with content of the
// same size allocates nothing. Not thread-safe: one folder per thread.
class MemoryDataFolder final : public DataFolder {
public:
    std::string Path() const override { return "memory:"; }
    ReadStatus Read(std::string_view name, std::vector<std::uint8_t>& out, std::string& error) const override;
    bool Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) override;
    // A memory folder holds files only.
    bool HoldsNonFile(std::string_view) const override { return false; }
    std::string SetAside(std::string_view name, std::string& error) override;
    std::vector<std::string> List(std::string_view folder, std::string& error) const override;
    bool Remove(std::string_view name, std::string& error) override;

    // Test hooks: put content in place as if written by an earlier run, or make the next
    // writes fail as a full disk would.
    void Put(std::string_view name, std::span<const std::uint8_t> data);
    void SetWritable(bool writable) { _writable = writable; }
    // The content of a file (or of "<name>.bak"); none when it does not exist.
    const std::vector<std::uint8_t>* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    // A file and its backup share one entry, so saving never builds the backup's name.
    struct Entry {
        std::vector<std::uint8_t> content;
        std::vector<std::uint8_t> backup;
        bool hasContent = false;
        bool hasBackup = false;
    };
    // The entry that holds `name`; `backup` tells whether `name` is that entry's backup.
    const Entry* EntryFor(std::string_view name, bool& backup) const;

    std::map<std::string, Entry, std::less<>> _files;
    bool _writable = true;
};

}  // namespace Engine
