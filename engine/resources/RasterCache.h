#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace Engine {

// Rasterised vector art kept on disk between runs, so that a second start reads its pictures
// instead of drawing them again. An entry is keyed by the SVG document's bytes and the pixel
// size; it holds ARGB8888 pixels exactly as the rasteriser made them.
//
// Nothing stored is trusted: an entry is used only when its header names this format, this
// document and this size, its length is right and its pixels match their checksum. Anything
// else reads as a miss, and the fresh rasterisation then replaces the entry. Entries are written
// to a temporary file and renamed into place, so a reader never sees half an entry. The folder
// is bounded in size: after a write, the least recently used entries go first.
//
// Off (nothing read or written) until a folder is set: the game sets one, so tests and tools
// never write to the player's home unless asked. Failing to write is logged once and otherwise
// ignored; the game works without its cache. Thread-safe.
class RasterCache {
public:
    // Bumped whenever the rasteriser or the stored layout changes what an entry means.
    static constexpr std::uint32_t FormatVersion = 2;
    static constexpr std::uintmax_t DefaultLimitBytes = std::uintmax_t{128} << 20;

    // Empty: off.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();
    // $XDG_CACHE_HOME/blackjack/sprites, or ~/.cache/blackjack/sprites; empty when neither
    // variable is set.
    static std::filesystem::path DefaultFolder();
    // The most the folder's entries may take together.
    static void SetLimit(std::uintmax_t bytes);

    // A new ARGB8888 surface of width x height (the caller owns it), or nullptr.
    static SDL_Surface* Load(std::string_view document, int width, int height);
    // Keeps the pixels of `document` rasterised at their size. `pixels` must be ARGB8888.
    static void Store(std::string_view document, const SDL_Surface& pixels);
};

}  // namespace Engine
