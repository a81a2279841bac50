// The sound files the game ships, checked as a player's device would receive them: every path
// the game loads is there, each is a clean 16-bit PCM file of the intended length, none clips,
// none clicks at its ends, the music loops without a seam, and regenerating gives the same bytes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/soundgen/PcmWav.h"
#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavFile.h"

namespace {

struct Intended {
    std::string path;
    double minSeconds;
    double maxSeconds;
    double peakDb;  // intended peak level, dB below full scale
    bool loops;
};

// What each sound is meant to be, independent of how the generator makes it.
const std::vector<Intended> kIntended = {
    {"Sound/SFX/ButtonClick", 0.040, 0.100, -3.0, false}, {"Sound/SFX/CardDeal", 0.100, 0.250, -3.0, false},
    {"Sound/SFX/CardShuffle", 0.600, 1.000, -3.0, false}, {"Sound/SFX/WinGame", 0.900, 1.600, -3.0, false},
    {"Sound/SFX/end_game", 0.700, 1.400, -3.0, false},    {"Sound/BGM/Music", 20.0, 30.0, -6.0, true},
};

constexpr std::uintmax_t kMusicMaxBytes = 3u * 1024u * 1024u;
constexpr double kFullScale = 32767.0;

std::filesystem::path Committed(const std::string& path) {
    return std::filesystem::path(BJ_ASSETS_DIR) / (path + ".wav");
}

PcmWav LoadCommitted(const std::string& path) {
    const auto wav = PcmWav::Parse(PcmWav::ReadBytes(Committed(path)));
    if (!wav) ADD_FAILURE() << Committed(path) << " is missing or not a 16-bit PCM WAV file";
    return wav.value_or(PcmWav{});
}

int Peak(const PcmWav& wav) {
    int peak = 0;
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double Rms(const PcmWav& wav) {
    double sum = 0.0;
    for (std::int16_t s : wav.samples) sum += static_cast<double>(s) * s;
    return wav.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(wav.samples.size()));
}

// A folder of this test's own, so parallel runs never write over each other.
std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "soundgen-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

double ToDb(double level) {
    return 20.0 * std::log10(level / kFullScale);
}

class CommittedSound : public ::testing::TestWithParam<Intended> {};

TEST(SoundCatalogTest, CoversExactlyTheSoundsTheGameLoads) {
    std::set<std::string> made;
    for (const auto& entry : SoundGen::SoundCatalog::Entries()) made.insert(entry.path);
    std::set<std::string> expected;
    for (const Intended& sound : kIntended) expected.insert(sound.path);
    EXPECT_EQ(made, expected);
}

TEST_P(CommittedSound, IsCleanPcmOfTheIntendedLength) {
    const Intended& sound = GetParam();
    const PcmWav wav = LoadCommitted(sound.path);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels;
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_GE(wav.Seconds(), sound.minSeconds);
    EXPECT_LE(wav.Seconds(), sound.maxSeconds);
    if (sound.loops) {
        EXPECT_LE(std::filesystem::file_size(Committed(sound.path)), kMusicMaxBytes);
    }
}

TEST_P(CommittedSound, PeaksBelowFullScaleAtItsIntendedLevel) {
    const Intended& sound = GetParam();
    const PcmWav wav = LoadCommitted(sound.path);
    const int peak = Peak(wav);
    // One sample at +/-32767 would already be a clipped peak.
    EXPECT_LT(peak, 32767);
    EXPECT_NEAR(ToDb(peak), sound.peakDb, 0.1);
    // Not a near-silent file normalised up from noise: real content has body.
    EXPECT_GT(ToDb(Rms(wav)), sound.peakDb - 30.0);
}

TEST(CommittedEffectTest, StartsAndEndsInSilence) {
    for (const Intended& sound : kIntended) {
        if (sound.loops) continue;  // a loop has no ends; its seam is checked below
        SCOPED_TRACE(sound.path);
        const PcmWav wav = LoadCommitted(sound.path);
        ASSERT_GT(wav.Frames(), 0u);
        // Within half a percent of full scale: a step bigger than that is an audible click.
        constexpr int kClick = 164;
        for (int c = 0; c < wav.channels; ++c) {
            EXPECT_LE(std::abs(wav.At(0, c)), kClick);
            EXPECT_LE(std::abs(wav.At(wav.Frames() - 1, c)), kClick);
        }
    }
}

TEST(CommittedMusicTest, LoopsWithoutASeam) {
    const PcmWav wav = LoadCommitted("Sound/BGM/Music");
    ASSERT_GT(wav.Frames(), 2u);
    for (int c = 0; c < wav.channels; ++c) {
        std::vector<int> steps;
        for (std::size_t f = 1; f < wav.Frames(); ++f)
            steps.push_back(std::abs(wav.At(f, c) - wav.At(f - 1, c)));
        std::sort(steps.begin(), steps.end());
        const int typical = steps[steps.size() * 99 / 100];
        // Wrapping round from the last sample to the first must be as smooth as the music itself.
        const int seam = std::abs(wav.At(0, c) - wav.At(wav.Frames() - 1, c));
        EXPECT_LE(seam, typical) << "channel " << c;
    }
}

TEST_P(CommittedSound, RegeneratesByteForByte) {
    const Intended& sound = GetParam();
    const auto& entries = SoundGen::SoundCatalog::Entries();
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.path == sound.path; });
    ASSERT_NE(entry, entries.end());
    const std::filesystem::path dir = FreshFolder();
    const auto file = SoundGen::SoundCatalog::FileOf(dir, *entry);
    ASSERT_TRUE(SoundGen::WavFile::Write(entry->make(), file));
    const auto fresh = PcmWav::ReadBytes(file);
    const auto committed = PcmWav::ReadBytes(Committed(sound.path));
    std::filesystem::remove_all(dir);
    ASSERT_EQ(fresh.size(), committed.size()) << "run the `sounds` target and commit assets/Sound";
    EXPECT_TRUE(fresh == committed) << "run the `sounds` target and commit assets/Sound";
}

INSTANTIATE_TEST_SUITE_P(Sounds, CommittedSound, ::testing::ValuesIn(kIntended),
                         [](const ::testing::TestParamInfo<Intended>& param) {
                             std::string name = param.param.path.substr(param.param.path.rfind('/') + 1);
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

}  // namespace
