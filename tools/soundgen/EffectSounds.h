#pragma once

#include "tools/soundgen/AudioBuffer.h"

namespace SoundGen {

// The short effects, mono at 44100 Hz, peaks at -3 dBFS. Each starts from silence and fades
// to silence, so firing one over another never clicks.
class EffectSounds {
public:
    static constexpr int SampleRate = 44100;
    static constexpr double PeakDb = -3.0;

    // A soft pop with a faint tick, 60 ms.
    static AudioBuffer ButtonClick();
    // A card sliding over felt and snapping down, 150 ms.
    static AudioBuffer CardDeal();
    // A riffle of the shoe: a run of tiny ticks and a final tap, 0.8 s.
    static AudioBuffer CardShuffle();
    // A bright rising chime, 1.2 s.
    static AudioBuffer WinGame();
    // A gentle falling motif, 1 s.
    static AudioBuffer LoseGame();
};

}  // namespace SoundGen
