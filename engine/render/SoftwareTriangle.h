#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A textured triangle drawn into ARGB pixels with exactly the pixels SDL's software renderer
// (2.26) gives it: nearest texel, the top-left fill rule, its integer tint and blending. SDL's
// own loop visits the whole bounding box of each triangle with two 64-bit divisions a pixel, so
// a rotated picture costs it several times its area; this one visits only the pixels inside,
// steps to the next texel without dividing, and skips the texels that would change nothing.
class SoftwareTriangle {
public:
    // 32-bit ARGB texels, `pitch` of them a row. With `seen` (from Seen), blended tiles of the
    // target whose texels are all see-through are passed over.
    struct Texture {
        const std::uint32_t* texels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
        const std::vector<std::uint8_t>* seen = nullptr;
    };
    // Square blocks of texels, this many a side, are marked in Seen.
    static constexpr int SeenBlock = 8;
    // One flag a block of texels, row by row: whether any texel of it is not fully see-through.
    static std::vector<std::uint8_t> Seen(const std::uint32_t* texels, int pitch, int width, int height);
    // A window of the target's pixels, ARGB: pixel (x, y) of the target is at
    // pixels[(y - top) * pitch + (x - left)].
    struct Target {
        std::uint32_t* pixels = nullptr;
        int pitch = 0;
        int left = 0;
        int top = 0;
    };
    // On the target in whole pixels, on the texture in whole texels (as SDL truncates them).
    struct Corner {
        int x = 0;
        int y = 0;
        int u = 0;
        int v = 0;
    };
    struct Tint {
        std::uint8_t r = 255;
        std::uint8_t g = 255;
        std::uint8_t b = 255;
        std::uint8_t a = 255;
    };
    // Only the pixels inside `clip` (target coordinates, within the target's window) change.
    struct Clip {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    // Blended as SDL_BLENDMODE_BLEND when `blend`, else copied (SDL_BLENDMODE_NONE).
    static void Draw(const Texture& texture, Corner c0, Corner c1, Corner c2, Tint tint, bool blend,
                     const Target& target, const Clip& clip);

    // False where SDL's own 32-bit arithmetic would overflow (corners far off the target, huge
    // textures), so that Draw would not give its pixels.
    static bool MatchesSdl(const Corner& c0, const Corner& c1, const Corner& c2);

    // The pixels the triangle would touch, before clipping: SDL's bounding box of its corners.
    static Clip Bounds(const Corner& c0, const Corner& c1, const Corner& c2);
};

}  // namespace Engine
