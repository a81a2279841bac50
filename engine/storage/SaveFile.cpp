/*
 * Loads a save through a caller's decoder, falling back from the file to its backup, and writes
 * saves with failures logged. Try reads and decodes one candidate; Load tries the file, then the
 * backup, and has KeepAside move out of the way each one that exists but fails. Inspect runs the
 * same two tries without moving anything, and WouldLoad judges its result by Load's rules. Save
 * also passes a failed write on to SaveFailures.
 */
#include "engine/storage/SaveFile.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/SaveFailures.h"

namespace Engine {

namespace {

struct Attempt {
    ReadStatus status = ReadStatus::Missing;
    std::string error;
    bool good = false;
};

// A decoder refuses content by throwing a std::exception; other thrown types pass through. Status
// Ok with good false therefore means the file was readable but refused.
Attempt Try(const DataFolder& folder, std::string_view name, const SaveFile::Decode& decode,
            std::vector<std::uint8_t>& buffer) {
    Attempt attempt;
    attempt.status = folder.Read(name, buffer, attempt.error);
    if (attempt.status != ReadStatus::Ok) return attempt;
    try {
        decode(buffer);
        attempt.good = true;
    } catch (const std::exception& refusal) {
        attempt.error = refusal.what();
    }
    return attempt;
}

// A file that exists but could not be used is moved out of the way before anything can
// overwrite it.
std::string SaveFileDamaged(std::string_view path, std::string_view why) {
    return "Save file " + std::string(path) + " is damaged (" + std::string(why) + ")";
}

void KeepAside(DataFolder& folder, std::string_view name, const Attempt& attempt,
               const SaveFile::DescribeDamage& describe) {
    const std::string damaged = describe(folder.Path() + std::string(name), attempt.error);
    std::string error;
    const std::string aside = folder.SetAside(name, error);
    if (aside.empty()) {
        Log::Error(damaged + " and could not be kept aside (" + error + ")");
    } else {
        Log::Error(damaged + "; it was kept as " + folder.Path() + aside);
    }
}

std::string BackupName(std::string_view name) {
    return std::string(name) + std::string(DataFolder::BackupSuffix);
}

}  // namespace

void SaveFile::SetAsideNonFiles(DataFolder& folder, std::string_view name) {
    // For a save named s this checks s.bak, s.bak.tmp, s.tmp and s.tmp.tmp. A folder at s.tmp, for
    // instance, would make every FileDataFolder::Write of s fail.
    for (const std::string_view suffix : {DataFolder::BackupSuffix, std::string_view(".tmp")}) {
        const std::string side = std::string(name) + std::string(suffix);
        for (const std::string& entry : {side, side + ".tmp"})
            if (folder.HoldsNonFile(entry))
                KeepAside(folder, entry, {ReadStatus::Unreadable, "not a regular file"}, SaveFileDamaged);
    }
}

SaveSource SaveInspection::WouldLoad() const {
    if (fileGood) return SaveSource::File;
    if (backupGood) return SaveSource::Backup;
    return fileStatus == ReadStatus::Missing && backupStatus == ReadStatus::Missing ? SaveSource::Missing
                                                                                    : SaveSource::Defaults;
}

SaveSource SaveFile::Load(DataFolder& folder, std::string_view name, const Decode& decode) {
    std::vector<std::uint8_t> buffer;
    return Load(folder, name, decode, buffer);
}

SaveSource SaveFile::Load(DataFolder& folder, std::string_view name, const Decode& decode,
                          std::vector<std::uint8_t>& buffer, const DescribeDamage& describeGiven) {
    const DescribeDamage& describe = describeGiven ? describeGiven : DescribeDamage(SaveFileDamaged);
    SetAsideNonFiles(folder, name);
    const Attempt file = Try(folder, name, decode, buffer);
    if (file.good) return SaveSource::File;
    // On disk the next Write turns whatever lies under the name into the backup, so a damaged file
    // left there would replace a good backup.
    if (file.status != ReadStatus::Missing) KeepAside(folder, name, file, describe);

    const std::string backupName = BackupName(name);
    // After a refused file decode runs a second time here, so it must cope with what its first run
    // left behind.
    const Attempt backup = Try(folder, backupName, decode, buffer);
    if (backup.good) {
        Log::Warning("Loaded " + folder.Path() + backupName + " in place of " + folder.Path() +
                     std::string(name));
        return SaveSource::Backup;
    }
    if (backup.status != ReadStatus::Missing) KeepAside(folder, backupName, backup, describe);
    // Missing means neither name existed, as at a first start; if either was there but neither
    // could be used, the answer is Defaults.
    return file.status == ReadStatus::Missing && backup.status == ReadStatus::Missing ? SaveSource::Missing
                                                                                      : SaveSource::Defaults;
}

bool SaveFile::Save(DataFolder& folder, std::string_view name, std::span<const std::uint8_t> data) {
    std::string error;
    if (folder.Write(name, data, error)) return true;
    Log::Error("Could not save " + folder.Path() + std::string(name) + " (" + error +
               "); the game keeps its state and tries again at the next save");
    SaveFailures::Report(error);
    return false;
}

// Takes the folder as const, so no damaged file is set aside. The file and the backup each get
// their own decoder, which lets a caller keep the two results apart.
SaveInspection SaveFile::Inspect(const DataFolder& folder, std::string_view name, const Decode& decodeFile,
                                 const Decode& decodeBackup) {
    std::vector<std::uint8_t> buffer;
    const Attempt file = Try(folder, name, decodeFile, buffer);
    const Attempt backup = Try(folder, BackupName(name), decodeBackup, buffer);
    return {file.status, file.error, file.good, backup.status, backup.error, backup.good};
}

}  // namespace Engine
