#pragma once

#include <string_view>

struct SDL_Surface;

namespace Engine {

class WorkerPool;

// Draws SVG documents through the image library's decoder. A large picture is drawn in bands
// (SvgBands) by the calling thread and the free threads of a pool together, which brings a
// full-screen background from one thread's hundred milliseconds or more down to a fraction.
class SvgRasteriser {
public:
    // The picture at `width` x `height` pixels (0 x 0: its natural size), in the decoder's
    // pixel format; the caller owns it. nullptr when it cannot be drawn: then SDL's error text
    // of the calling thread says why. `helpers` may be null: drawn on this thread alone.
    static SDL_Surface* Draw(std::string_view document, int width, int height, WorkerPool* helpers);

    // Fewer pixels than this are drawn whole: cutting costs each band a parse of the document
    // and a pass over all its edges.
    static constexpr long _BAND_PIXELS = 128 * 1024;
};

}  // namespace Engine
