#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class KeyValueStore;

// How a read of a file in the data folder went.
enum class ReadStatus { Ok, Missing, Unreadable };

// The persistent data folder. Files are named relative to it with a leading slash
// ("/PlayerData.dat"), the way the game builds its save paths; a name may reach into a
// sub-folder ("/Profiles/alice.dat"). A name that could leave the folder (a ".." or "."
// part, an empty part, a second leading slash, a backslash or a NUL) is refused by every
// operation, which then touches nothing.
//
// Every write is atomic: the new content goes to a file beside the old one, is flushed, and
// is renamed into place; the previous content stays as "<name>.bak". A failed write leaves
// the old file exactly as it was. Nothing is created on disk before the first write, so
// inspecting a folder never changes it.
class DataFolder {
public:
    static constexpr std::string_view BackupSuffix = ".bak";

    virtual ~DataFolder();

    // The folder as shown to the player and used to build save paths (no trailing slash).
    virtual std::string Path() const = 0;
    // Reads the whole file into `out`, reusing its capacity. On `Unreadable`, `error` says why.
    virtual ReadStatus Read(std::string_view name, std::vector<std::uint8_t>& out,
                            std::string& error) const = 0;
    // Replaces the file atomically, keeping the previous content as the backup. On failure
    // returns false with `error` set, and the old file and its backup are untouched.
    virtual bool Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) = 0;
    // Whether something other than a regular file (a folder, a device) lies at the name, where
    // no save can put a file.
    virtual bool HoldsNonFile(std::string_view name) const = 0;
    // Moves a damaged file out of the way under "<name>.damaged-<UTC stamp>" and returns the
    // new name; an empty name (with `error` set) when it could not be moved.
    virtual std::string SetAside(std::string_view name, std::string& error) = 0;
    // The names of the files directly in a sub-folder ("/Profiles"; "" or "/" for the folder
    // itself), sorted, without the folder's part; sub-folders are not listed. A missing folder
    // lists nothing; a refused or unreadable one too, with `error` set.
    virtual std::vector<std::string> List(std::string_view folder, std::string& error) const = 0;
    // Removes one file (a backup is a file of its own). True when nothing is left at the name,
    // also when nothing was there.
    virtual bool Remove(std::string_view name, std::string& error) = 0;

    // Whether `name` stays inside the folder (see above); when not, `error` says why.
    static bool IsAllowedName(std::string_view name, std::string& error);

    // The key-value settings store kept in this folder ("settings.json"), loaded on first use.
    KeyValueStore& Settings();

    // The calling thread's folder: a scoped override if one is installed, otherwise the
    // process-wide one (the per-user folder unless `SetPath` chose another).
    static std::shared_ptr<DataFolder> Current();
    // Makes `folder` the process-wide folder (nullptr: back to the per-user folder).
    static void SetCurrent(std::shared_ptr<DataFolder> folder);
    // Start-up hook for `--data-dir DIR`: the process-wide folder becomes DIR on disk.
    static void SetPath(const std::filesystem::path& path);
    // $XDG_DATA_HOME/blackjack, or ~/.local/share/blackjack.
    static std::filesystem::path DefaultPath();

    // The name of a damaged file kept aside, stamped with the current UTC time.
    static std::string DamagedName(std::string_view name);

private:
    std::once_flag _settingsOnce;
    std::shared_ptr<KeyValueStore> _settings;  // shared_ptr: its deleter needs no complete type here
};

// Installs a folder for the calling thread while the object lives (tests, simulator threads).
class ScopedDataFolder {
public:
    explicit ScopedDataFolder(std::shared_ptr<DataFolder> folder);
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

private:
    std::shared_ptr<DataFolder> _previous;
};

}  // namespace Engine
