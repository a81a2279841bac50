#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/AudioBuffer.h"

namespace SoundGen {

// Every sound the game loads, by the resource path it loads it by.
struct SoundEntry {
    std::string path;  // "Sound/SFX/ButtonClick"; the file is path + ".wav" under the assets folder
    std::function<AudioBuffer()> make;
};

class SoundCatalog {
public:
    static const std::vector<SoundEntry>& Entries();
    // The file of an entry under an assets folder.
    static std::filesystem::path FileOf(const std::filesystem::path& assetsFolder, const SoundEntry& entry);
};

}  // namespace SoundGen
