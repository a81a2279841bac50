// soundgen ASSETS_FOLDER: renders every game sound into ASSETS_FOLDER/Sound/... as WAV and
// prints each file's length, size, peak and loudness.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavFile.h"

namespace {

// Full scale 1.0 is 0 dB and 0.5 is about -6.02 dB. Digital silence is reported as minus infinity
// without taking a logarithm of zero.
double ToDb(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -INFINITY;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    std::printf("%-24s %8s %10s %9s %9s\n", "sound", "seconds", "bytes", "peak dB", "rms dB");
    // Each buffer lives for one turn of the loop, so only one finished sound is held at a time.
    // The first failed write ends the run with status 1 and leaves the files already written in
    // place.
    for (const SoundGen::SoundEntry& entry : SoundGen::SoundCatalog::Entries()) {
        const SoundGen::AudioBuffer buffer = entry.make();
        const std::filesystem::path file = SoundGen::SoundCatalog::FileOf(assets, entry);
        if (!SoundGen::WavFile::Write(buffer, file)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        // The size is read from disk, which works because Write has closed its stream by now.
        std::printf("%-24s %8.3f %10ju %9.2f %9.2f\n", entry.path.c_str(), buffer.Seconds(),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(file)), ToDb(buffer.Peak()),
                    ToDb(buffer.Rms()));
    }
    return 0;
}
