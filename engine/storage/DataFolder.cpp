/*
 * Picks the data folder a thread works with and checks which names may be used inside one. A
 * lookup takes the thread's own override first, then the process-wide folder under its mutex.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/storage/FileDataFolder.h"
#include "engine/storage/KeyValueStore.h"

namespace Engine {

namespace {

std::mutex g_currentMutex;
std::shared_ptr<DataFolder> g_current;
thread_local std::shared_ptr<DataFolder> t_override;

}  // namespace

DataFolder::~DataFolder() = default;

KeyValueStore& DataFolder::Settings() {
    // Threads racing for the first use get one store; if building it throws, the next call tries
    // again.
    std::call_once(_settingsOnce, [this] { _settings = std::make_shared<KeyValueStore>(*this); });
    return *_settings;
}

std::shared_ptr<DataFolder> DataFolder::Current() {
    if (t_override) return t_override;
    std::lock_guard lock(g_currentMutex);
    // Also runs after SetCurrent(nullptr). The caller shares ownership, so a later SetCurrent
    // can't destroy a folder still in use.
    if (!g_current) g_current = std::make_shared<FileDataFolder>(DefaultPath());
    return g_current;
}

void DataFolder::SetCurrent(std::shared_ptr<DataFolder> folder) {
    std::lock_guard lock(g_currentMutex);
    g_current = std::move(folder);
}

void DataFolder::SetPath(const std::filesystem::path& path) {
    SetCurrent(std::make_shared<FileDataFolder>(path));
}

std::filesystem::path DataFolder::DefaultPath() {
    // An empty or relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "blackjack";
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the working directory.
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / ".local" / "share" / "blackjack";
}

bool DataFolder::IsAllowedName(std::string_view name, std::string& error) {
    std::string_view rest = name;
    if (rest.starts_with('/')) rest.remove_prefix(1);
    bool allowed = !rest.empty() && name.find('\\') == std::string_view::npos &&
                   name.find('\0') == std::string_view::npos;
    // Checks one part per turn: "/Profiles/alice.dat" gives "Profiles", then "alice.dat". "//x"
    // fails because its first part is empty, and "a/" because its last one is.
    while (allowed) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        allowed = !part.empty() && part != "." && part != "..";
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (!allowed) {
        std::string shown;
        for (const char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        error = "the name \"" + shown + "\" is not allowed in the data folder";
    }
    return allowed;
}

std::string DataFolder::DamagedName(std::string_view name) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    // Gives 16 characters, such as 20240131T235959Z; names made within the same second are equal.
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(name) + ".damaged-" + stamp;
}

// Nested overrides must end in reverse order on the thread that made them, since each restores
// what it found. A null folder uncovers the process-wide one.
ScopedDataFolder::ScopedDataFolder(std::shared_ptr<DataFolder> folder) : _previous(std::move(t_override)) {
    t_override = std::move(folder);
}

ScopedDataFolder::~ScopedDataFolder() {
    t_override = std::move(_previous);
}

}  // namespace Engine
