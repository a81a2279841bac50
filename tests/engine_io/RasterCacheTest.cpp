#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/RasterCache.h"
#include "engine/resources/Resources.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A gradient, so that every row holds different pixels.
std::string Picture(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16">)") +
           R"(<linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color=")" + colour +
           R"("/><stop offset="1" stop-color="#00f" stop-opacity="0.5"/></linearGradient>)" +
           R"svg(<rect width="24" height="16" rx="5" fill="url(#g)"/></svg>)svg";
}

std::vector<std::uint8_t> PixelBytes(const SDL_Surface* pixels) {
    std::vector<std::uint8_t> bytes;
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels);
    for (int y = 0; y < pixels->h; ++y, row += pixels->pitch)
        bytes.insert(bytes.end(), row, row + pixels->w * 4);
    return bytes;
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& item : fs::directory_iterator(folder)) files.push_back(item.path());
    return files;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class RasterCacheOnDisk : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(768, 1366);  // one pixel per unit
        Resources::SetAssetsDir(_assets.Path());
        RasterCache::SetFolder(_cache);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) _warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        RasterCache::SetFolder({});
        RasterCache::SetLimit(RasterCache::DefaultLimitBytes);
        Resources::SetAssetsDir({});
        Screen::SetSize(1080, 1920);
    }

    // The pixels `LoadSprite` gives now, decoded afresh (the in-memory cache forgotten).
    std::vector<std::uint8_t> Load(const std::string& path) {
        Resources::ClearCache();
        auto sprite = Resources::LoadSprite(path);
        EXPECT_NE(sprite, nullptr) << path;
        return sprite ? PixelBytes(sprite->Pixels()) : std::vector<std::uint8_t>{};
    }
    // The same without any disk cache: what a fresh rasterisation gives.
    std::vector<std::uint8_t> Fresh(const std::string& path) {
        RasterCache::SetFolder({});
        auto pixels = Load(path);
        RasterCache::SetFolder(_cache);
        return pixels;
    }

    EngineIoTest::TempFolder _assets;
    EngineIoTest::TempFolder _scratch;
    fs::path _cache = _scratch.Path() / "cache";
    std::vector<std::string> _warnings;
};

TEST_F(RasterCacheOnDisk, AStoredPictureComesBackAsItWent) {
    const std::string document = Picture("#f00");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* bytes = static_cast<std::uint8_t*>(pixels->pixels);
    for (int i = 0; i < pixels->pitch * pixels->h; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);

    EXPECT_EQ(RasterCache::Load(document, 5, 3), nullptr);  // a miss
    RasterCache::Store(document, *pixels);
    SDL_Surface* back = RasterCache::Load(document, 5, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(PixelBytes(back), PixelBytes(pixels));
    // Another size or another document is another entry.
    EXPECT_EQ(RasterCache::Load(document, 3, 5), nullptr);
    EXPECT_EQ(RasterCache::Load(document + " ", 5, 3), nullptr);
    SDL_FreeSurface(back);
    SDL_FreeSurface(pixels);
}

// The first load writes the entry, the next reads it, and both give what the rasteriser gives.
TEST_F(RasterCacheOnDisk, SpritesFromTheCacheMatchAFreshRasterisation) {
    _assets.Write("Card.svg", Picture("#f00"));
    const auto fresh = Fresh("Card");
    EXPECT_TRUE(Entries(_cache).empty());

    EXPECT_EQ(Load("Card"), fresh);  // cold: drawn and stored
    ASSERT_EQ(Entries(_cache).size(), 1u);
    EXPECT_EQ(Load("Card"), fresh);  // warm: read back

    // A warm load really is the entry's: one that holds other pixels shows them.
    SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(blue, nullptr, 0xff0000ff);
    RasterCache::Store(Picture("#f00"), *blue);
    EXPECT_EQ(Load("Card"), PixelBytes(blue));
    SDL_FreeSurface(blue);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(RasterCacheOnDisk, AChangedPictureOrScreenSizeIsDrawnAgain) {
    _assets.Write("Card.svg", Picture("#f00"));
    const auto red = Load("Card");
    _assets.Write("Card.svg", Picture("#0f0"));
    const auto green = Fresh("Card");
    ASSERT_NE(green, red);
    EXPECT_EQ(Load("Card"), green);

    Screen::SetSize(1536, 2732);  // two pixels per unit
    const auto large = Fresh("Card");
    EXPECT_EQ(Load("Card"), large);
    EXPECT_EQ(Load("Card"), large);
    Screen::SetSize(768, 1366);
    EXPECT_EQ(Load("Card"), green);
    EXPECT_EQ(Entries(_cache).size(), 3u);  // red, green, and green at twice the size
}

// Whatever is wrong with an entry, the sprite is drawn afresh and the entry made good again.
TEST_F(RasterCacheOnDisk, DamagedOrForeignEntriesAreNeverTrusted) {
    _assets.Write("Card.svg", Picture("#f00"));
    const auto fresh = Fresh("Card");
    Load("Card");
    ASSERT_EQ(Entries(_cache).size(), 1u);
    const fs::path entry = Entries(_cache).front();
    const std::string good = ReadFile(entry);
    constexpr std::size_t all = std::string::npos;
    constexpr std::size_t none = std::string::npos;
    const struct {
        const char* name;
        std::size_t keep;    // bytes kept from the start
        const char* append;  // then added
        std::size_t flipAt;  // a byte changed
    } cases[] = {
        {"cut short", good.size() - 1, "", none},
        {"header only", 48, "", none},
        {"empty", 0, "", none},
        {"a byte too many", all, "x", none},
        {"a pixel changed", all, "", good.size() / 2},
        {"another magic", all, "", 0},
        {"another format version", all, "", 8},
        {"another width", all, "", 12},
        {"another document's checksum", all, "", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = good.substr(0, c.keep) + c.append;
        if (c.flipAt != none) damaged.at(c.flipAt) = static_cast<char>(damaged.at(c.flipAt) ^ 0x01);
        WriteFile(entry, damaged);
        EXPECT_EQ(Load("Card"), fresh);
        EXPECT_EQ(ReadFile(entry), good);  // replaced by the fresh pixels
    }

    // The entry of another picture, put under this one's name.
    _assets.Write("Other.svg", Picture("#0f0"));
    Load("Other");
    for (const fs::path& file : Entries(_cache))
        if (file != entry) fs::rename(file, entry);
    EXPECT_EQ(Load("Card"), fresh);
    EXPECT_EQ(ReadFile(entry), good);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(RasterCacheOnDisk, AnUnwritableFolderOnlyCostsTheDrawing) {
    _assets.Write("Card.svg", Picture("#f00"));
    const auto fresh = Fresh("Card");
    const fs::path blocked = _scratch.Write("file", "a file where the folder would be") / "cache";
    RasterCache::SetFolder(blocked);
    EXPECT_EQ(Load("Card"), fresh);
    EXPECT_EQ(Load("Card"), fresh);
    ASSERT_EQ(_warnings.size(), 1u);  // said once, not on every picture
    EXPECT_NE(_warnings[0].find(blocked.string()), std::string::npos) << _warnings[0];
}

// The least recently used entries go first; files that are not entries are never touched.
TEST_F(RasterCacheOnDisk, TheFolderKeepsToItsLimit) {
    const std::string a = Picture("#f00"), b = Picture("#0f0"), c = Picture("#ff0");
    _assets.Write("A.svg", a);
    _assets.Write("B.svg", b);
    _assets.Write("C.svg", c);
    Load("A");
    const fs::path entryA = Entries(_cache).front();
    Load("B");
    const fs::path notes = _cache / "notes.txt";
    WriteFile(notes, std::string(4 * fs::file_size(entryA), 'n'));
    for (const fs::path& file : Entries(_cache)) {
        if (file == notes) continue;
        const auto hoursAgo = std::chrono::hours(file == entryA ? 3 : 2);
        fs::last_write_time(file, fs::file_time_type::clock::now() - hoursAgo);
    }
    RasterCache::SetLimit(2 * fs::file_size(entryA));

    Load("A");  // A was written first but read last: B is now the least recently used
    Load("C");  // a third entry: one must go

    auto cached = [](const std::string& document) {
        SDL_Surface* pixels = RasterCache::Load(document, 24, 16);
        SDL_FreeSurface(pixels);
        return pixels != nullptr;
    };
    EXPECT_TRUE(cached(a));
    EXPECT_FALSE(cached(b));
    EXPECT_TRUE(cached(c));
    EXPECT_EQ(Entries(_cache).size(), 3u);  // two entries and the notes, whole
    EXPECT_EQ(ReadFile(notes).size(), 4 * fs::file_size(entryA));
}

}  // namespace
}  // namespace Engine
