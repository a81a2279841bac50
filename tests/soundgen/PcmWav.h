#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// A 16-bit PCM WAV read back independently of the writer under test, walking the chunks as
// any player would.
struct PcmWav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t Frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
    std::int16_t At(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }

    // None when the bytes are not a PCM WAV file.
    static std::optional<PcmWav> Parse(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
};
