#pragma once

#include <filesystem>
#include <string>

#include "engine/render/ArgbPicture.h"

namespace Engine {

// Writes a picture in memory as a PNG file, in place (the caller decides where it goes first).
class PngFile final {
public:
    // False with `error` set when the file cannot be written.
    static bool Write(const ArgbPicture& picture, const std::filesystem::path& file, std::string& error);
};

}  // namespace Engine
