#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataFolder.h"

namespace Engine {

// Where a loaded record came from.
enum class SaveSource { Missing, File, Backup, Defaults };

// What a look at one save file found, without changing anything.
struct SaveInspection {
    ReadStatus fileStatus = ReadStatus::Missing;
    std::string fileError;  // why the file could not be read or decoded; empty when it is good
    bool fileGood = false;
    ReadStatus backupStatus = ReadStatus::Missing;
    std::string backupError;
    bool backupGood = false;
    // What a load would use: the file, else the backup, else defaults (Missing when neither
    // file nor backup exists).
    SaveSource WouldLoad() const;
};

// Loads and saves one record file of a data folder with the recovery rules of the game:
// a file that exists but cannot be read or decoded is kept aside under a new name (logged
// as an error naming it), then the backup is tried. A save that fails is logged and leaves
// the old file intact; the caller keeps its state and the next save tries again. The first
// failure of the process is also reported to SaveFailures, for the player.
class SaveFile {
public:
    // Decodes a file's bytes into the caller's record, or throws std::exception to refuse them.
    using Decode = std::function<void(std::span<const std::uint8_t>)>;

    // Says what was wrong with the damaged file at `path`; the log line goes on with where the
    // file was kept. Without one: "Save file <path> is damaged (<why>)".
    using DescribeDamage = std::function<std::string(std::string_view path, std::string_view why)>;

    static SaveSource Load(DataFolder& folder, std::string_view name, const Decode& decode);
    // `buffer` is the caller's scratch space, reused from load to load.
    static SaveSource Load(DataFolder& folder, std::string_view name, const Decode& decode,
                           std::vector<std::uint8_t>& buffer, const DescribeDamage& describe = nullptr);
    static bool Save(DataFolder& folder, std::string_view name, std::span<const std::uint8_t> data);
    // A folder named like a file's backup or temporary would make every save of the file fail for
    // good: it is kept aside like a damaged file. `Load` does it first.
    static void SetAsideNonFiles(DataFolder& folder, std::string_view name);
    // `decodeFile` sees the file's bytes and `decodeBackup` the backup's, when each can be read.
    static SaveInspection Inspect(const DataFolder& folder, std::string_view name, const Decode& decodeFile,
                                  const Decode& decodeBackup);
};

}  // namespace Engine
