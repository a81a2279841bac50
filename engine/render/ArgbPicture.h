#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// A picture in memory: rows top-down, each pixel one 32-bit word 0xAARRGGBB.
struct ArgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row after row

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace Engine
