#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Surface;

namespace Engine {

// A decoded picture. Its native size is in canvas units (one SVG user unit or one PNG pixel
// per unit); the pixels may be rasterised finer than that so that vector art stays sharp on
// large screens. GPU textures are made from it by each renderer on first use.
class Sprite {
public:
    // Takes ownership of `pixels`.
    Sprite(std::string path, SDL_Surface* pixels, Vector2 nativeSize);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& Path() const { return _path; }
    Vector2 NativeSize() const { return _nativeSize; }
    SDL_Surface* Pixels() const { return _pixels; }
    // Unique for the process lifetime; renderers key their textures by it.
    std::uint64_t Id() const { return _id; }

private:
    std::string _path;
    SDL_Surface* _pixels;
    Vector2 _nativeSize;
    std::uint64_t _id;
};

}  // namespace Engine
