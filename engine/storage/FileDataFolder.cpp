/*
 * Turns names into paths under one root and reads, replaces, renames, lists and removes the files
 * there through POSIX calls. Names given by callers pass IsAllowedName before FilePath, which
 * checks nothing itself. Write prepares the new content beside the target and only then renames it
 * into place, so CreateFresh, AddName and SyncFolder have to run in that order. The helpers report
 * failure through errno, which Describe turns into the caller's error text.
 */
#include "engine/storage/FileDataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserStorage.h"
#endif

namespace Engine {

namespace {

// Takes errno by value, so building the string cannot disturb it. Callers build the message before
// any clean-up call such as unlink, which may overwrite errno.
std::string Describe(std::string_view action, const std::filesystem::path& path, int error) {
    return std::string(action) + " " + path.string() + ": " + std::strerror(error);
}

// Closes a descriptor on every way out.
class FileHandle {
public:
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() {
        if (_fd >= 0) ::close(_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return _fd; }
    // Closing reports the last delayed write errors (a full disk on some file systems).
    int Close() {
        const int result = ::close(_fd);
        // Cleared even when close failed, so the destructor does not close the number a second
        // time.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

// Repeats write until all bytes are taken, since one call may accept only part: of 10000 bytes
// with 4096 taken, the next call starts at offset 4096 with 5904 left. Empty data returns true
// without a call.
bool WriteAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Flushes the folder's own entries: fsync on a file covers its content, but a rename or a new name
// is sure to outlast a power cut only once the folder holding it is flushed.
bool SyncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    // In the browser the folder lives in the page's memory; what outlasts the page is the
    // browser's copy of it.
    BrowserStorage::Flush();
#endif
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Get() >= 0 && ::fsync(dir.Get()) == 0;
}

// A second name for the file's content: a hard link where the file system has them; a copy in
// the browser, whose file system has none.
bool AddName(const std::filesystem::path& path, const std::filesystem::path& name) {
#ifdef __EMSCRIPTEN__
    std::error_code code;
    std::filesystem::copy_file(path, name, code);
    // Carries the library's error over into errno, so the caller's message works as it does after
    // a failed link.
    errno = code.value();
    return !code;
#else
    return ::link(path.c_str(), name.c_str()) == 0;
#endif
}

bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Opens a new, empty file at `path` and nothing else: a link placed there is never followed and
// an existing file never written through. What an interrupted save left there (a file or a
// link) goes first; anything else there makes the save fail.
int CreateFresh(const std::filesystem::path& path) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0644);
    struct stat info {};
    if (fd < 0 && errno == EEXIST && ::lstat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
            errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
            return -1;
        }
        // The second open is exclusive too, so it fails rather than reuse an entry that turned up
        // after the unlink.
        if (::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0644);
    }
    return fd;
}

}  // namespace

FileDataFolder::FileDataFolder(std::filesystem::path root) : _root(std::move(root)) {}

std::string FileDataFolder::Path() const {
    return _root.string();
}

// Drops one leading slash because path's operator/ discards the left side when the right one is
// absolute: with root /data, "/settings.json" would otherwise give /settings.json, not
// /data/settings.json.
std::filesystem::path FileDataFolder::FilePath(std::string_view name) const {
    if (name.starts_with('/')) name.remove_prefix(1);
    return _root / std::string(name);
}

ReadStatus FileDataFolder::Read(std::string_view name, std::vector<std::uint8_t>& out,
                                std::string& error) const {
    if (!IsAllowedName(name, error)) return ReadStatus::Unreadable;
    const auto path = FilePath(name);
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // ENOTDIR means a parent in the path is a file, so the name cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = Describe("cannot open", path, errno);
        return ReadStatus::Unreadable;
    }
    // Asks the open descriptor, not the path, so the check and the reads concern the same file
    // even if the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        error = Describe("cannot read", path, errno);
        return ReadStatus::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        return ReadStatus::Unreadable;
    }
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::read(file.Get(), out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Describe("cannot read", path, errno);
            return ReadStatus::Unreadable;
        }
        if (got == 0) break;  // shrank while being read: what was read is what there is
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return ReadStatus::Ok;
}

bool FileDataFolder::Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) {
    if (!IsAllowedName(name, error)) return false;
    const auto path = FilePath(name);
    const auto parent = path.parent_path();
    std::error_code code;
    const bool created = std::filesystem::create_directories(parent, code);
    if (code) {
        error = "cannot create " + parent.string() + ": " + code.message();
        return false;
    }
    // For settings.json these are settings.json.tmp, settings.json.bak and settings.json.bak.tmp.
    // They share the target's folder, as rename cannot cross file systems.
    const auto fresh = std::filesystem::path(path.string() + ".tmp");
    const auto backup = std::filesystem::path(path.string() + std::string(BackupSuffix));
    const auto backupFresh = std::filesystem::path(backup.string() + ".tmp");

    FileHandle file(CreateFresh(fresh));
    if (file.Get() < 0) {
        error = Describe("cannot create", fresh, errno);
        return false;
    }
    // The content has to reach the disk before the rename below, or a power cut could leave the
    // name on a file with missing data. Close runs only after the first two succeed; otherwise the
    // destructor closes the descriptor.
    if (!WriteAll(file.Get(), data) || ::fsync(file.Get()) != 0 || file.Close() != 0) {
        error = Describe("cannot write", fresh, errno);
        ::unlink(fresh.c_str());
        return false;
    }
    // The old file becomes the backup through a second name for the same content, so the
    // save path never goes without a complete file.
    if (Exists(path)) {
        ::unlink(backupFresh.c_str());
        // link refuses an existing target, so the new backup is made under a temporary name and
        // then renamed over the old one, which stays until that moment.
        if (!AddName(path, backupFresh) || ::rename(backupFresh.c_str(), backup.c_str()) != 0) {
            error = Describe("cannot keep the backup", backup, errno);
            ::unlink(backupFresh.c_str());
            ::unlink(fresh.c_str());
            return false;
        }
    }
    // Up to this rename a failure leaves the old content under the name; after it the new content
    // is there, even if a flush below fails and the result is false.
    if (::rename(fresh.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path, errno);
        ::unlink(fresh.c_str());
        return false;
    }
    if (!SyncFolder(parent)) {
        error = Describe("cannot flush the folder of", path, errno);
        return false;
    }
    // A new sub-folder is only kept once the folder holding it is flushed too.
    for (auto folder = parent; created && folder != _root;) {
        // With root /data and the name a/b/x, the flush above covered /data/a/b; this loop flushes
        // /data/a, then /data, and stops.
        folder = folder.parent_path();
        if (!SyncFolder(folder)) {
            error = Describe("cannot flush the folder", folder, errno);
            return false;
        }
    }
    return true;
}

// A link counts as a non-file even when it points to a regular file, because lstat does not follow
// it. A refused name or a missing entry gives false.
bool FileDataFolder::HoldsNonFile(std::string_view name) const {
    std::string refused;
    if (!IsAllowedName(name, refused)) return false;
    struct stat info {};
    return ::lstat(FilePath(name).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::string FileDataFolder::SaveProblem() const {
    std::filesystem::path existing = _root;
    struct stat info {};
    // When only /data exists of /data/game/saves, this climbs to /data, where the first write
    // would start creating folders; info then describes /data.
    while (::stat(existing.c_str(), &info) != 0 && existing.has_relative_path())
        existing = existing.parent_path();
    if (!S_ISDIR(info.st_mode)) return existing.string() + " is not a folder";
    if (::access(existing.c_str(), W_OK | X_OK) != 0) return Describe("cannot write in", existing, errno);
    return {};
}

std::vector<std::string> FileDataFolder::NonFileSideEntries() const {
    std::vector<std::string> found;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(_root, code)) {
        const std::string name = entry.path().filename().string();
        const bool side = name.ends_with(BackupSuffix) || name.ends_with(".tmp");
        if (side && HoldsNonFile("/" + name)) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string FileDataFolder::SetAside(std::string_view name, std::string& error) {
    if (!IsAllowedName(name, error)) return {};
    const std::string base = DamagedName(name);
    std::string aside = base;
    // rename would silently replace a file set aside earlier, so a free name is searched first:
    // base, base-2, base-3 and so on.
    for (int attempt = 2; Exists(FilePath(aside)); ++attempt) aside = base + "-" + std::to_string(attempt);
    // rename moves the entry itself, so links and folders can be set aside as well as files.
    if (::rename(FilePath(name).c_str(), FilePath(aside).c_str()) != 0) {
        error = Describe("cannot rename", FilePath(name), errno);
        return {};
    }
    SyncFolder(FilePath(name).parent_path());
    return aside;
}

std::vector<std::string> FileDataFolder::List(std::string_view folder, std::string& error) const {
    std::vector<std::string> names;
    const bool top = folder.empty() || folder == "/";
    if (!top && !IsAllowedName(folder, error)) return names;
    const auto path = top ? _root : FilePath(folder);
    std::error_code code;
    std::filesystem::directory_iterator entries(path, code);
    if (code) {
        // A folder that does not exist yet has no files to list, so error stays untouched.
        if (code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory)
            error = "cannot list " + path.string() + ": " + code.message();
        return names;
    }
    for (const auto& entry : entries) {
        if (entry.symlink_status(code).type() == std::filesystem::file_type::regular)
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removing a name that does not exist succeeds. Only the name itself goes: its backup stays, and
// SaveFile::Load would fall back to it.
bool FileDataFolder::Remove(std::string_view name, std::string& error) {
    if (!IsAllowedName(name, error)) return false;
    const auto path = FilePath(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        error = Describe("cannot remove", path, errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = path.string() + " is a folder";
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        error = Describe("cannot remove", path, errno);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace Engine
