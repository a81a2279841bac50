/*
 * Checks how samples become a WAV file, from one rounded value, through the encoded bytes, to a
 * file on disk. The encoded bytes are compared with a header written out by hand and also read
 * back through PcmWav, so that a mistake in the writer is not hidden by reading with the same
 * code.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/soundgen/PcmWav.h"
#include "tools/soundgen/WavFile.h"

namespace {

using SoundGen::AudioBuffer;
using SoundGen::WavFile;

TEST(WavFileTest, QuantiseRoundsAndClamps) {
    struct Case {
        double sample;
        int stored;
    };
    // Full scale is 32767, so 0.5 is 16383.5 and rounds away from zero to 16384. Only values
    // beyond full scale reach -32768; -1.0 stays at -32767, the mirror of 1.0. The last two cases
    // sit just either side of half a step.
    const Case cases[] = {{0.0, 0},
                          {1.0, 32767},
                          {-1.0, -32767},
                          {0.5, 16384},
                          {-0.5, -16384},
                          {1.5, 32767},
                          {-1.5, -32768},
                          {1.0 / 32767.0 * 0.49, 0},
                          {1.0 / 32767.0 * 0.51, 1}};
    for (const Case& c : cases) EXPECT_EQ(WavFile::Quantise(c.sample), c.stored) << c.sample;
}

TEST(WavFileTest, EncodesAHeaderEveryPlayerReadsAndInterleavedSamples) {
    AudioBuffer buffer(22050, 2, 3.0 / 22050, AudioBuffer::Ends::Open);
    const double values[3][2] = {{0.0, 1.0}, {-1.0, 0.25}, {0.5, -0.5}};
    for (std::size_t f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c) buffer.At(f, c) = values[f][c];
    const std::vector<std::uint8_t> bytes = WavFile::Encode(buffer);
    // A header of 44 bytes, then three frames of two 16-bit samples, 56 in all. The header's own
    // sizes follow from that: 48 is 56 less 8, and 12 is the sample data.
    ASSERT_EQ(bytes.size(), 44u + 3u * 4u);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 44);
    const std::vector<std::uint8_t> expected = {'R', 'I', 'F',  'F',  48,  0,   0,    0,    'W', 'A', 'V',
                                                'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,   1,   0,
                                                2,   0,   0x22, 0x56, 0,   0,   0x88, 0x58, 1,   0,   4,
                                                0,   16,  0,    'd',  'a', 't', 'a',  12,   0,   0,   0};
    EXPECT_EQ(header, expected);
    const auto wav = PcmWav::Parse(bytes);
    ASSERT_TRUE(wav.has_value());
    // Left and right alternate, frame by frame; 0.25 is 8191.75 before rounding, hence 8192.
    EXPECT_EQ(wav->samples, (std::vector<std::int16_t>{0, 32767, -32767, 8192, 16384, -16384}));
}

TEST(WavFileTest, WriteCreatesTheFolderAndReportsAnUnwritablePath) {
    AudioBuffer buffer(44100, 1, 0.001, AudioBuffer::Ends::Open);
    std::string pattern = (std::filesystem::temp_directory_path() / "soundgen-wav-XXXXXX").string();
    // mkdtemp writes the real name over the X's in the string, so the path may be taken from it
    // only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const auto file = dir / "Sound" / "SFX" / "Beep.wav";
    // Neither Sound nor SFX exists yet in the new folder, so Write has to create both.
    EXPECT_TRUE(WavFile::Write(buffer, file));
    EXPECT_EQ(PcmWav::ReadBytes(file), WavFile::Encode(buffer));
    // A plain file where a folder should be.
    EXPECT_FALSE(WavFile::Write(buffer, file / "Inside.wav"));
    std::filesystem::remove_all(dir);
}

}  // namespace
