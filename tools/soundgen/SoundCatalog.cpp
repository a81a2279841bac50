/*
 * Pairs each resource path with the function that renders it. The table is built on the first call
 * and shared afterwards; it stores only the functions, so nothing is rendered until a caller
 * invokes make.
 */
#include "tools/soundgen/SoundCatalog.h"

#include "tools/soundgen/EffectSounds.h"
#include "tools/soundgen/MusicLoop.h"

namespace SoundGen {

const std::vector<SoundEntry>& SoundCatalog::Entries() {
    static const std::vector<SoundEntry> entries = {
        {"Sound/SFX/ButtonClick", &EffectSounds::ButtonClick},
        {"Sound/SFX/CardDeal", &EffectSounds::CardDeal},
        {"Sound/SFX/CardShuffle", &EffectSounds::CardShuffle},
        {"Sound/SFX/WinGame", &EffectSounds::WinGame},
        {"Sound/SFX/end_game", &EffectSounds::LoseGame},
        {"Sound/BGM/Music", &MusicLoop::Render},
    };
    return entries;
}

std::filesystem::path SoundCatalog::FileOf(const std::filesystem::path& assetsFolder,
                                           const SoundEntry& entry) {
    // The extension is appended to the string first, then joined as a relative path.
    return assetsFolder / (entry.path + ".wav");
}

}  // namespace SoundGen
