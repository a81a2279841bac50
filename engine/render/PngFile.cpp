/*
 * Wraps the picture's pixel words in a temporary SDL surface and has SDL_image encode it to the
 * path.
 */
#include "engine/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace Engine {

bool PngFile::Write(const ArgbPicture& picture, const std::filesystem::path& file, std::string& error) {
    // Looks at the two sizes alone; the pixel vector must really hold width * height words.
    if (picture.width <= 0 || picture.height <= 0) {
        error = "the picture is empty";
        return false;
    }
    // The surface only borrows the pixels; the encoder never writes to them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!written) error = IMG_GetError();
    // Reached on success and failure alike; the pixels stay with the picture.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace Engine
