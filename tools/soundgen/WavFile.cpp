/*
 * Turns an audio buffer into the bytes of a WAV file and saves them. Encode writes the header
 * fields in their fixed order, then the samples frame by frame through Quantise; Write encodes the
 * whole file in memory before it opens the output.
 */
#include "tools/soundgen/WavFile.h"

#include <cmath>
#include <fstream>
#include <string_view>

namespace SoundGen {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// Scaling by 32767 keeps the range symmetric: 1.0 gives 32767 and -1.0 gives -32767. The clamp
// comes before the narrowing cast, which would otherwise wrap a loud peak to the opposite sign.
std::int16_t WavFile::Quantise(double sample) {
    const long value = std::lround(sample * 32767.0);
    if (value > 32767) return 32767;
    if (value < -32768) return -32768;
    return static_cast<std::int16_t>(value);
}

std::vector<std::uint8_t> WavFile::Encode(const AudioBuffer& buffer) {
    const auto channels = static_cast<std::uint32_t>(buffer.Channels());
    const auto rate = static_cast<std::uint32_t>(buffer.SampleRate());
    const std::uint32_t blockAlign = channels * 2;
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Frames()) * blockAlign;

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own eight bytes, hence 36 rather than 44. One second of stereo
    // at 22050 Hz has 88200 data bytes, so 88236 is stored here.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, 16, 2);  // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (std::size_t f = 0; f < buffer.Frames(); ++f)
        for (int c = 0; c < buffer.Channels(); ++c)
            PutLittleEndian(out, static_cast<std::uint16_t>(Quantise(buffer.At(f, c))), 2);
    return out;
}

bool WavFile::Write(const AudioBuffer& buffer, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    const std::vector<std::uint8_t> bytes = Encode(buffer);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors still held back by buffering. A failed open also ends here
    // as false, since the stream stays in its failed state.
    return static_cast<bool>(stream.flush());
}

}  // namespace SoundGen
