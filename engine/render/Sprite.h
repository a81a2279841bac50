#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Surface;

namespace Engine {

// A decoded picture. Its native size is in canvas units (one SVG user unit or one PNG pixel
// per unit); the pixels may be rasterised finer than that so that vector art stays sharp on
// large screens. GPU textures are made from it by each renderer on first use. Sprites are owned
// by shared pointers: a renderer drops its textures of a sprite that is gone, or that nothing
// but the resource cache holds.
class Sprite : public std::enable_shared_from_this<Sprite> {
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
    // Moves whenever a sprite is destroyed or the resource cache lets go of sprites: a renderer
    // looks for textures to drop when it has.
    static std::uint64_t Releases();
    static void NoteRelease();

private:
    std::string _path;
    SDL_Surface* _pixels;
    Vector2 _nativeSize;
    std::uint64_t _id;
};

}  // namespace Engine
