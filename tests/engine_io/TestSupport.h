#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Surface;

namespace EngineIoTest {

// A fresh folder for one test, removed again when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return _path; }
    // Writes `text` to a file under the folder (parents made) and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path _path;
};

// A mono 16-bit WAV of `seconds` of silence.
std::string SilentWav(double seconds, int rate = 8000);

// The pixel at (x, y) of a 32-bit surface, as 0..255 channels.
struct Rgba {
    int r, g, b, a;
};
Rgba PixelAt(SDL_Surface* surface, int x, int y);

}  // namespace EngineIoTest
