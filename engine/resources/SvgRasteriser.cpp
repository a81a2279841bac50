#include "engine/resources/SvgRasteriser.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>

#include "engine/resources/SvgBands.h"
#include "engine/resources/WorkerPool.h"

namespace Engine {

namespace {

// Each row's coverage is its own, but the decoder's last pass gives a transparent pixel the
// colour of its neighbours, one row up and down, and treats the top two rows of what it draws
// apart: a band drawn with this many rows more on each side finishes its own rows as the whole
// picture does.
constexpr int _OVERLAP_ROWS = 2;

SDL_Surface* DrawWhole(std::string_view document, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!rw) return nullptr;
    SDL_Surface* pixels = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return pixels;
}

// None when a band fails; the caller then draws the picture whole, on its own thread, so that
// SDL's error text is the calling thread's.
SDL_Surface* DrawInBands(const SvgBands& bands, int parts, WorkerPool& helpers) {
    // The decoder's own format: red, green, blue and alpha bytes in memory order.
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, bands.Width(), bands.Height(), 32, format);
    if (!picture) return nullptr;
    std::atomic<bool> failed{false};
    helpers.RunParts(parts, [&](int part) {
        const int first = static_cast<int>(static_cast<long>(bands.Height()) * part / parts);
        const int last = static_cast<int>(static_cast<long>(bands.Height()) * (part + 1) / parts);
        const int drawnFirst = std::max(0, first - _OVERLAP_ROWS);
        const int drawnRows = std::min(bands.Height(), last + _OVERLAP_ROWS) - drawnFirst;
        const std::string band = bands.Band(drawnFirst, drawnRows);
        SDL_Surface* drawn = DrawWhole(band, bands.Width(), drawnRows);
        if (!drawn || drawn->w < bands.Width() || drawn->h < drawnRows ||
            drawn->format->format != picture->format->format) {
            failed = true;
        } else {
            const auto* from = static_cast<const std::uint8_t*>(drawn->pixels);
            auto* to = static_cast<std::uint8_t*>(picture->pixels);
            for (int row = first; row < last; ++row)
                std::memcpy(to + static_cast<std::ptrdiff_t>(row) * picture->pitch,
                            from + static_cast<std::ptrdiff_t>(row - drawnFirst) * drawn->pitch,
                            static_cast<std::size_t>(bands.Width()) * 4);
        }
        SDL_FreeSurface(drawn);
    });
    if (!failed) return picture;
    SDL_FreeSurface(picture);
    return nullptr;
}

}  // namespace

SDL_Surface* SvgRasteriser::Draw(std::string_view document, int width, int height, WorkerPool* helpers) {
    if (helpers && helpers->Threads() > 0) {
        if (const auto bands = SvgBands::Of(document, width, height)) {
            const long pixels = static_cast<long>(bands->Width()) * bands->Height();
            // Enough bands for every thread and a few more, so that a thread that frees late
            // still finds work while the others finish theirs.
            const long most = 2 * (static_cast<long>(helpers->Threads()) + 1);
            const int parts =
                static_cast<int>(std::min({pixels / _BAND_PIXELS, most, static_cast<long>(bands->Height())}));
            if (parts > 1)
                if (SDL_Surface* picture = DrawInBands(*bands, parts, *helpers)) return picture;
        }
    }
    return DrawWhole(document, width, height);
}

}  // namespace Engine
