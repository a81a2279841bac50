#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/soundgen/AudioBuffer.h"

namespace SoundGen {

// 16-bit PCM WAV, the one format every audio back end reads without a decoder library.
class WavFile {
public:
    // The whole file: a 44-byte header, then the samples, little-endian, interleaved.
    // Samples beyond full scale are clamped (a buffer normalised below full scale has none).
    static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);
    // Writes Encode(buffer) to `file`, creating its folder; false when the file cannot be written.
    static bool Write(const AudioBuffer& buffer, const std::filesystem::path& file);
    // The 16-bit value a sample in [-1, 1] is stored as.
    static std::int16_t Quantise(double sample);
};

}  // namespace SoundGen
