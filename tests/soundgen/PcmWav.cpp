/*
 * Turns the bytes of a WAV file into samples for the tests, refusing whatever does not add up.
 * Parse checks the outer RIFF header, then steps from chunk to chunk; the format has to come
 * before the data, and the first data chunk ends the walk.
 */
#include "tests/soundgen/PcmWav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Lowest byte first, so 0x22 0x56 gives 0x5622, which is 22050. It checks no bounds; callers must
// know that the bytes are there.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool Tag(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<PcmWav> PcmWav::Parse(const std::vector<std::uint8_t>& bytes) {
    if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
    // The stored size leaves out the first 8 bytes: a file of 56 bytes says 48. Cut-off files and
    // trailing bytes both fail here.
    if (Little(bytes, 4, 4) + 8 != bytes.size()) return std::nullopt;
    PcmWav wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (Tag(bytes, at, "fmt ")) {
            // Format 1 is plain PCM, and the reads below need the chunk's first 16 bytes.
            if (size < 16 || Little(bytes, body, 2) != 1) return std::nullopt;
            wav.channels = static_cast<int>(Little(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
            const std::uint32_t blockAlign = Little(bytes, body + 12, 2);
            if (wav.bitsPerSample != 16 || blockAlign != static_cast<std::uint32_t>(wav.channels) * 2 ||
                Little(bytes, body + 8, 4) != static_cast<std::uint32_t>(wav.sampleRate) * blockAlign)
                return std::nullopt;
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat || size % (static_cast<std::uint32_t>(wav.channels) * 2) != 0)
                return std::nullopt;
            for (std::size_t i = body; i < body + size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, i, 2)));
            return wav;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: size 5 moves
        // on by 8 + 6. Without it the next tag would be read one byte off.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// A file that cannot be opened gives an empty vector, which Parse then refuses.
std::vector<std::uint8_t> PcmWav::ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}
