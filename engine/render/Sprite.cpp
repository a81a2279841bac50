/*
 * Ties each surface to one sprite, which frees it on destruction, while two process-wide atomic
 * counters hand out ids starting at 1 and count releases.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace Engine {

namespace {
std::atomic<std::uint64_t> _nextId{1};
std::atomic<std::uint64_t> _releases{0};
}  // namespace

Sprite::Sprite(std::string path, SDL_Surface* pixels, Vector2 nativeSize)
    : _path(std::move(path)), _pixels(pixels), _nativeSize(nativeSize), _id(_nextId++) {}

Sprite::~Sprite() {
    SDL_FreeSurface(_pixels);
    NoteRelease();
}

std::uint64_t Sprite::Releases() {
    return _releases;
}

void Sprite::NoteRelease() {
    ++_releases;
}

}  // namespace Engine
