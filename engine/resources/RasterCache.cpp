#include "engine/resources/RasterCache.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr char _MAGIC[8] = {'B', 'J', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr std::string_view _EXTENSION = ".raster";
constexpr int _BYTES_PER_PIXEL = 4;

// In front of the pixels, in the machine's byte order: the cache never leaves the machine, and
// a foreign one fails the checks like any damage.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t reserved;  // zero
    std::uint64_t documentLength;
    std::uint64_t documentHash;
    std::uint64_t pixelHash;
};
static_assert(sizeof(Header) == 48);

// Different seeds keep the file name's hash and the header's independent, so an entry that
// sits under another document's name is still caught.
constexpr std::uint64_t _NAME_SEED = 0x6a09e667f3bcc908ULL;
constexpr std::uint64_t _DOCUMENT_SEED = 0xbb67ae8584caa73bULL;
constexpr std::uint64_t _PIXEL_SEED = 0x3c6ef372fe94f82bULL;

std::uint64_t Finalise(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// A fast 64-bit hash, eight bytes a step. Not cryptographic: it tells documents apart and
// finds damage, which is all a cache on the player's own disk needs.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed) {
    constexpr std::uint64_t c1 = 0x87c37b91114253d5ULL;
    constexpr std::uint64_t c2 = 0x4cf5ad432745937fULL;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t h = seed ^ (size * 0x9e3779b97f4a7c15ULL);
    auto step = [&](std::uint64_t k) {
        k *= c1;
        k = std::rotl(k, 31);
        k *= c2;
        h ^= k;
        h = std::rotl(h, 27) * 5 + 0x52dce729;
    };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t k;
        std::memcpy(&k, bytes + i, 8);
        step(k);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    step(tail);
    return Finalise(h);
}

std::uint64_t HashDocument(std::string_view document, std::uint64_t seed) {
    return Hash(document.data(), document.size(), seed ^ RasterCache::FormatVersion);
}

// Row by row, so the surface's pitch may be wider than its pixels.
std::uint64_t HashPixels(const SDL_Surface& pixels) {
    std::uint64_t h = _PIXEL_SEED;
    const auto* row = static_cast<const unsigned char*>(pixels.pixels);
    const auto rowBytes = static_cast<std::size_t>(pixels.w) * _BYTES_PER_PIXEL;
    for (int y = 0; y < pixels.h; ++y, row += pixels.pitch) h = Hash(row, rowBytes, h);
    return h;
}

struct State {
    std::mutex mutex;
    fs::path folder;
    std::uintmax_t limit = RasterCache::DefaultLimitBytes;
    bool reportedWriteFailure = false;
    // Held while the folder is measured and trimmed, so two writers do not trim it at once.
    std::mutex trimming;
};

State& Shared() {
    static State state;
    return state;
}

fs::path EntryFile(const fs::path& folder, std::string_view document, int width, int height) {
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    const std::uint64_t key = Hash(size, sizeof(size), HashDocument(document, _NAME_SEED));
    char name[17];
    std::snprintf(name, sizeof(name), "%016llx", static_cast<unsigned long long>(key));
    return folder / (std::string(name) + std::string(_EXTENSION));
}

// The whole of `size` bytes, or false.
bool ReadWhole(int descriptor, void* into, std::size_t size) {
    auto* at = static_cast<unsigned char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(descriptor, at, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

struct Descriptor {
    int value;
    ~Descriptor() {
        if (value >= 0) ::close(value);
    }
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool HeaderFits(const Header& header, std::string_view document, int width, int height) {
    return std::memcmp(header.magic, _MAGIC, sizeof(_MAGIC)) == 0 &&
           header.version == RasterCache::FormatVersion &&
           header.width == static_cast<std::uint32_t>(width) &&
           header.height == static_cast<std::uint32_t>(height) && header.reserved == 0 &&
           header.documentLength == document.size() &&
           header.documentHash == HashDocument(document, _DOCUMENT_SEED);
}

void ReportWriteFailure(const fs::path& folder, const std::string& reason) {
    State& state = Shared();
    {
        std::lock_guard lock(state.mutex);
        if (state.reportedWriteFailure) return;
        state.reportedWriteFailure = true;
    }
    Log::Warning("Sprite cache: cannot write to \"" + folder.string() + "\" (" + reason +
                 "); pictures are drawn afresh");
}

// Drops the least recently used entries until the folder's entries fit the limit. Only files
// named as entries (or as entries being written) are counted or removed: the folder may be one
// the player chose.
void Trim(const fs::path& folder, std::uintmax_t limit) {
    struct Entry {
        fs::file_time_type time;
        std::uintmax_t bytes;
        fs::path file;
    };
    std::lock_guard lock(Shared().trimming);
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().find(_EXTENSION) == std::string::npos) continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        Entry entry{it->last_write_time(ignored), it->file_size(ignored), it->path()};
        if (ignored) continue;
        total += entry.bytes;
        entries.push_back(std::move(entry));
    }
    if (total <= limit) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& entry : entries) {
        if (total <= limit) break;
        std::error_code ignored;
        if (fs::remove(entry.file, ignored)) total -= entry.bytes;
    }
}

}  // namespace

void RasterCache::SetFolder(fs::path folder) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.folder = std::move(folder);
    state.reportedWriteFailure = false;
}

fs::path RasterCache::Folder() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.folder;
}

fs::path RasterCache::DefaultFolder() {
    // An empty or relative XDG_CACHE_HOME is to be ignored, as the XDG rules say.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && cacheHome[0] == '/') return fs::path(cacheHome) / "blackjack" / "sprites";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return {};
    return fs::path(home) / ".cache" / "blackjack" / "sprites";
}

void RasterCache::SetLimit(std::uintmax_t bytes) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.limit = bytes;
}

SDL_Surface* RasterCache::Load(std::string_view document, int width, int height) {
    const fs::path folder = Folder();
    if (folder.empty() || width <= 0 || height <= 0) return nullptr;
    const fs::path file = EntryFile(folder, document, width, height);
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.value < 0) return nullptr;
    Header header{};
    struct stat info {};
    const auto rowBytes = static_cast<std::size_t>(width) * _BYTES_PER_PIXEL;
    const auto expectedBytes =
        static_cast<off_t>(sizeof(Header) + rowBytes * static_cast<std::size_t>(height));
    // Exactly one entry's bytes: a short file was cut off, a longer one is not ours.
    bool fits = ReadWhole(in.value, &header, sizeof(header)) && HeaderFits(header, document, width, height) &&
                ::fstat(in.value, &info) == 0 && info.st_size == expectedBytes;
    SDL_Surface* pixels =
        fits ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (pixels) {
        // Straight into the surface, in one read when its rows lie end to end (as 32-bit rows do).
        const bool endToEnd = static_cast<std::size_t>(pixels->pitch) == rowBytes;
        const std::size_t runBytes = endToEnd ? rowBytes * static_cast<std::size_t>(height) : rowBytes;
        const int runs = endToEnd ? 1 : height;
        auto* run = static_cast<unsigned char*>(pixels->pixels);
        for (int i = 0; fits && i < runs; ++i, run += pixels->pitch)
            fits = ReadWhole(in.value, run, runBytes);
        fits = fits && HashPixels(*pixels) == header.pixelHash;
    }
    if (!fits) {
        SDL_FreeSurface(pixels);
        Log::Info("Sprite cache: ignoring the damaged or foreign entry \"" + file.string() + "\"");
        return nullptr;
    }
    // Read now, so it is the last to go when the folder is trimmed.
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return pixels;
}

void RasterCache::Store(std::string_view document, const SDL_Surface& pixels) {
    const fs::path folder = Folder();
    if (folder.empty() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0)
        return;
    static std::atomic<unsigned> counter{0};
    const fs::path file = EntryFile(folder, document, pixels.w, pixels.h);
    fs::path temporary = file;
    temporary += ".part" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return ReportWriteFailure(folder, error.message());

    Header header{};
    std::memcpy(header.magic, _MAGIC, sizeof(_MAGIC));
    header.version = FormatVersion;
    header.width = static_cast<std::uint32_t>(pixels.w);
    header.height = static_cast<std::uint32_t>(pixels.h);
    header.documentLength = document.size();
    header.documentHash = HashDocument(document, _DOCUMENT_SEED);
    header.pixelHash = HashPixels(pixels);

    File out(std::fopen(temporary.c_str(), "wb"));
    if (!out) return ReportWriteFailure(folder, std::strerror(errno));
    bool written = std::fwrite(&header, sizeof(header), 1, out.get()) == 1;
    const auto rowBytes = static_cast<std::size_t>(pixels.w) * _BYTES_PER_PIXEL;
    const auto* row = static_cast<const unsigned char*>(pixels.pixels);
    for (int y = 0; written && y < pixels.h; ++y, row += pixels.pitch)
        written = std::fwrite(row, rowBytes, 1, out.get()) == 1;
    // Closing flushes: a full disk shows here at the latest.
    written = std::fclose(out.release()) == 0 && written;
    if (written) fs::rename(temporary, file, error);
    if (!written || error) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return ReportWriteFailure(folder, reason);
    }
    std::uintmax_t limit = 0;
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        limit = state.limit;
    }
    Trim(folder, limit);
}

}  // namespace Engine
