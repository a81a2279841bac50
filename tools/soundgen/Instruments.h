#pragma once

#include <cstdint>
#include <functional>

namespace SoundGen {

// A voice is one note as a function of the time since it was struck, in seconds, giving a
// sample around full scale 1.0 times the velocity. Noisy voices keep their own generator and
// filter state, so a voice must be called at increasing times, once per sample.
using Voice = std::function<double(double)>;

// The tones the sounds are made of. Every voice is silent at t = 0 and from `length` on.
class Instruments {
public:
    // A tine piano from two-operator FM: bright as struck, mellowing as the modulation fades.
    static Voice ElectricPiano(double hertz, double velocity, double length);
    // A soft mallet on a metal bar, with a slow tremolo.
    static Voice Vibraphone(double hertz, double velocity, double length);
    // A plucked double bass.
    static Voice Bass(double hertz, double velocity, double length);
    // A clear, bright chime with a slightly detuned partner for shimmer.
    static Voice Bell(double hertz, double velocity, double length);
    // A ride cymbal played softly: inharmonic partials over bright noise.
    static Voice Ride(double velocity, double length, int sampleRate, std::uint64_t seed);
    // A brush swept on a snare head.
    static Voice BrushSweep(double velocity, double length, int sampleRate, std::uint64_t seed);
};

}  // namespace SoundGen
