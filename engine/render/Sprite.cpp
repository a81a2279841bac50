#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace Engine {

namespace {
std::atomic<std::uint64_t> _nextId{1};
}

Sprite::Sprite(std::string path, SDL_Surface* pixels, Vector2 nativeSize)
    : _path(std::move(path)), _pixels(pixels), _nativeSize(nativeSize), _id(_nextId++) {}

Sprite::~Sprite() {
    SDL_FreeSurface(_pixels);
}

}  // namespace Engine
