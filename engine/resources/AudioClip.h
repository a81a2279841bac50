#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// A sound by resource path. Decoding is left to the audio device that plays it, so a clip
// costs nothing on the silent headless backend.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file)
        : _path(std::move(path)), _file(std::move(file)) {}

    // The resource path it was loaded by ("Sound/SFX/ButtonClick").
    const std::string& Path() const { return _path; }
    // The file on disk (.wav or .ogg).
    const std::filesystem::path& File() const { return _file; }

private:
    std::string _path;
    std::filesystem::path _file;
};

}  // namespace Engine
