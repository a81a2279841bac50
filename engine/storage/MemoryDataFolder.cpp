/*
 * Imitates a data folder with a map from names to entries, each holding a file's content and its
 * backup as two buffers with a flag apiece. The flags, not the buffers, say what exists: Remove
 * clears a flag and leaves the bytes behind. EntryFor resolves a name to an entry and one of its
 * two halves, and Find, SetAside and Remove build on it. Write goes by the exact name.
 */
#include "engine/storage/MemoryDataFolder.h"

#include <algorithm>

namespace Engine {

namespace {

bool IsBackupName(std::string_view name) {
    return name.ends_with(DataFolder::BackupSuffix);
}
// Needs a name for which IsBackupName holds: the suffix's length is cut off without a check.
std::string_view BaseOf(std::string_view backupName) {
    return backupName.substr(0, backupName.size() - DataFolder::BackupSuffix.size());
}
// Names are kept as written, with or without their leading slash.
std::string_view WithoutSlash(std::string_view name) {
    return name.starts_with('/') ? name.substr(1) : name;
}

}  // namespace

// A name that is a key of its own wins; only then is "a.bak" taken as the backup half of "a". The
// entry's flag may be clear, so Find and SetAside check it before they treat the name as existing.
const MemoryDataFolder::Entry* MemoryDataFolder::EntryFor(std::string_view name, bool& backup) const {
    backup = false;
    if (auto found = _files.find(name); found != _files.end()) return &found->second;
    if (!IsBackupName(name)) return nullptr;
    backup = true;
    auto found = _files.find(BaseOf(name));
    return found == _files.end() ? nullptr : &found->second;
}

const std::vector<std::uint8_t>* MemoryDataFolder::Find(std::string_view name) const {
    bool backup = false;
    const Entry* entry = EntryFor(name, backup);
    if (entry == nullptr) return nullptr;
    if (backup) return entry->hasBackup ? &entry->backup : nullptr;
    return entry->hasContent ? &entry->content : nullptr;
}

ReadStatus MemoryDataFolder::Read(std::string_view name, std::vector<std::uint8_t>& out,
                                  std::string& error) const {
    if (!IsAllowedName(name, error)) return ReadStatus::Unreadable;
    const auto* content = Find(name);
    if (content == nullptr) return ReadStatus::Missing;
    out.assign(content->begin(), content->end());
    return ReadStatus::Ok;
}

bool MemoryDataFolder::Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) {
    if (!IsAllowedName(name, error)) return false;
    if (!_writable) {
        error = "the folder is not writable";
        return false;
    }
    auto found = _files.find(name);
    if (found == _files.end()) found = _files.try_emplace(std::string(name)).first;
    Entry& entry = found->second;
    // The old content's buffer becomes the backup and the old backup's buffer takes the new
    // content, so a steady stream of saves reuses two buffers per file.
    entry.backup.swap(entry.content);
    // With saves A, B and C, the third leaves B as the backup and writes C into the buffer that
    // held A. At a first save hasContent is still false, so no backup shows up.
    entry.hasBackup = entry.hasContent;
    entry.content.assign(data.begin(), data.end());
    entry.hasContent = true;
    return true;
}

std::string MemoryDataFolder::SetAside(std::string_view name, std::string& error) {
    if (!IsAllowedName(name, error)) return {};
    bool backup = false;
    const Entry* entry = EntryFor(name, backup);
    if (entry == nullptr || !(backup ? entry->hasBackup : entry->hasContent)) {
        error = std::string(name) + " does not exist";
        return {};
    }
    if (!_writable) {
        error = "the folder is not writable";
        return {};
    }
    const std::string base = DamagedName(name);
    std::string aside = base;
    // Counts up until Find sees no such file, so a copy set aside earlier is kept: base, base-2,
    // base-3.
    for (int attempt = 2; Find(aside) != nullptr; ++attempt) aside = base + "-" + std::to_string(attempt);
    std::vector<std::uint8_t> content;
    Entry& source = const_cast<Entry&>(*entry);
    content.swap(backup ? source.backup : source.content);
    (backup ? source.hasBackup : source.hasContent) = false;
    Put(aside, content);
    return aside;
}

// Content for "a.bak" goes into the backup half of "a", created if needed, unless "a.bak" has an
// entry of its own. Ignores _writable and, unlike Write, leaves the other half alone.
void MemoryDataFolder::Put(std::string_view name, std::span<const std::uint8_t> data) {
    const bool backup = IsBackupName(name) && !_files.contains(name);
    auto found = _files.find(backup ? BaseOf(name) : name);
    if (found == _files.end()) found = _files.try_emplace(std::string(backup ? BaseOf(name) : name)).first;
    Entry& entry = found->second;
    (backup ? entry.backup : entry.content).assign(data.begin(), data.end());
    (backup ? entry.hasBackup : entry.hasContent) = true;
}

std::vector<std::string> MemoryDataFolder::List(std::string_view folder, std::string& error) const {
    std::vector<std::string> names;
    const bool top = folder.empty() || folder == "/";
    if (!top && !IsAllowedName(folder, error)) return names;
    // For "/slots" the prefix is "slots/": the key "/slots/one" gives "one", while "slots/old/two"
    // is skipped because another slash follows the prefix.
    const std::string prefix = top ? std::string() : std::string(WithoutSlash(folder)) + "/";
    for (const auto& [key, entry] : _files) {
        const std::string_view name = WithoutSlash(key);
        if (!name.starts_with(prefix) || name.find('/', prefix.size()) != std::string_view::npos) continue;
        const std::string leaf(name.substr(prefix.size()));
        if (entry.hasContent) names.push_back(leaf);
        if (entry.hasBackup) names.push_back(leaf + std::string(BackupSuffix));
    }
    // Map order is not list order: the keys "a" and "a-2" can give a, a.bak, a-2, but '-' sorts
    // before '.', so a-2 belongs ahead of a.bak.
    std::sort(names.begin(), names.end());
    return names;
}

bool MemoryDataFolder::Remove(std::string_view name, std::string& error) {
    if (!IsAllowedName(name, error)) return false;
    bool backup = false;
    const Entry* entry = EntryFor(name, backup);
    // A name without an entry counts as removed even when the folder takes no writes, because this
    // check comes first.
    if (entry == nullptr) return true;
    if (!_writable) {
        error = "the folder is not writable";
        return false;
    }
    Entry& found = const_cast<Entry&>(*entry);
    (backup ? found.hasBackup : found.hasContent) = false;
    return true;
}

// Unlike List, covers sub-folders too and gives the names as their keys were written.
std::vector<std::string> MemoryDataFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _files) {
        if (entry.hasContent) names.push_back(name);
        if (entry.hasBackup) names.push_back(name + std::string(BackupSuffix));
    }
    return names;
}

}  // namespace Engine
