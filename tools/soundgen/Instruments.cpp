/*
 * Builds each instrument as a closure that turns the time since the strike into one sample. The
 * factories do the set-up once, and the closure holds its own copies of the envelope, pitch and
 * velocity, so it outlives the call that made it. The pitched voices depend on t alone; the two
 * noisy ones also advance a generator and a filter on each call. Sine phases are written as hertz
 * * t, which counts whole cycles rather than radians.
 */
#include "tools/soundgen/Instruments.h"

#include <array>

#include "tools/soundgen/DspMath.h"
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"

namespace SoundGen {

namespace {

// Partials above this would fold back below the lowest sample rate the sounds use.
constexpr double kHighestPartial = 9000.0;

// Returns silence for a partial too high to keep, so a high note loses its upper partials instead
// of aliasing. The test is on the partial's own frequency, not the note's.
double Partial(double hertz, double t) {
    return hertz < kHighestPartial ? DspMath::Sine(hertz * t) : 0.0;
}

}  // namespace

Voice Instruments::ElectricPiano(double hertz, double velocity, double length) {
    const Envelope envelope(0.004, 1.6, 0.08, length);
    return [=](double t) {
        // Harder notes are brighter: the modulation index follows the velocity.
        const double index = velocity * (1.6 * DspMath::Exp(-t / 0.25) + 0.25);
        // The modulation index is in radians, so dividing by 2 pi turns it into the cycles that
        // Sine is given here. At velocity 0.32 the index starts at 0.592 and settles towards 0.08.
        const double tone = DspMath::Sine(hertz * t + index / (2.0 * DspMath::Pi) * DspMath::Sine(hertz * t));
        // The fourteenth harmonic reaches the 9000 Hz limit at a note of about 643 Hz; from there
        // up the tine is silent.
        const double tine = 0.06 * velocity * DspMath::Exp(-t / 0.03) * Partial(hertz * 14.0, t);
        return velocity * envelope.At(t) * (tone + tine);
    };
}

Voice Instruments::Vibraphone(double hertz, double velocity, double length) {
    const Envelope envelope(0.002, 1.8, 0.15, length);
    return [=](double t) {
        // Dividing by 1.22 keeps the tremolo between about 0.64 and 1, so it only ever dips the
        // level.
        const double tremolo = (1.0 + 0.22 * DspMath::Sine(5.5 * t)) / 1.22;
        const double tone =
            DspMath::Sine(hertz * t) + 0.22 * DspMath::Exp(-t / 0.15) * Partial(hertz * 4.0, t);
        return velocity * envelope.At(t) * tremolo * tone;
    };
}

Voice Instruments::Bass(double hertz, double velocity, double length) {
    const Envelope envelope(0.006, 0.9, 0.05, length);
    return [=](double t) {
        // The third harmonic dies faster than the second, leaving nearly a pure sine. Neither goes
        // through Partial, so the note must stay low enough for three times its pitch to fit the
        // sample rate.
        const double tone = DspMath::Sine(hertz * t) +
                            0.35 * DspMath::Exp(-t / 0.2) * DspMath::Sine(2.0 * hertz * t) +
                            0.12 * DspMath::Exp(-t / 0.08) * DspMath::Sine(3.0 * hertz * t);
        return velocity * envelope.At(t) * tone;
    };
}

Voice Instruments::Bell(double hertz, double velocity, double length) {
    const Envelope envelope(0.002, 0.45, 0.05, length);
    return [=](double t) {
        // The detuned partner beats at 0.003 times the pitch: three times a second for a 1000 Hz
        // note.
        const double body = DspMath::Sine(hertz * t) + 0.3 * DspMath::Sine(hertz * 1.003 * t);
        const double overtones = 0.4 * DspMath::Exp(-t / 0.3) * Partial(hertz * 2.0, t) +
                                 0.16 * DspMath::Exp(-t / 0.12) * Partial(hertz * 3.0, t) +
                                 0.12 * DspMath::Exp(-t / 0.05) * Partial(hertz * 4.2, t);
        return velocity * envelope.At(t) * (body + overtones) / 1.3;
    };
}

Voice Instruments::Ride(double velocity, double length, int sampleRate, std::uint64_t seed) {
    const Envelope envelope(0.0015, 0.35, 0.05, length);
    // Many close, unrelated partials blur into shimmer; a few alone would whistle.
    constexpr std::array<double, 9> partials = {2870.0, 3150.0, 3710.0, 4270.0, 4990.0,
                                                5540.0, 6180.0, 6810.0, 8230.0};
    Noise noise(seed);
    Filter hiss(Filter::Kind::HighPass, sampleRate);
    hiss.Tune(6500.0, 0.707);
    // The lambda is mutable because each call moves its own noise and hiss on by one sample. A
    // copy of the voice carries a copy of that state.
    return [=](double t) mutable {
        double metal = 0.0;
        for (double p : partials) metal += 0.05 * Partial(p, t);
        return velocity * envelope.At(t) * (metal + 0.6 * hiss.Process(noise.Next()));
    };
}

Voice Instruments::BrushSweep(double velocity, double length, int sampleRate, std::uint64_t seed) {
    // Rises slowly and fades: a swish rather than a hit.
    const Envelope envelope(length * 0.35, 0.0, length * 0.6, length);
    Noise noise(seed);
    Filter band(Filter::Kind::BandPass, sampleRate);
    band.Tune(3200.0, 0.8);
    return [=](double t) mutable { return velocity * envelope.At(t) * band.Process(noise.Next()); };
}

}  // namespace SoundGen
