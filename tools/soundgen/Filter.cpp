/*
 * A two-pole state-variable filter whose two states carry over from sample to sample. Tune changes
 * only the coefficients, so a sweep can retune between samples without losing the signal in
 * flight.
 */
#include "tools/soundgen/Filter.h"

#include "tools/soundgen/DspMath.h"

namespace SoundGen {

void Filter::Tune(double hertz, double q) {
    // Kept below Nyquist, where the prewarped gain would run off to infinity.
    const double nyquistShare = hertz / _sampleRate < 0.49 ? hertz / _sampleRate : 0.49;
    // The tangent of half the share in turns: a quarter of the sample rate gives g = 1.
    const double g = DspMath::Sine(nyquistShare * 0.5) / DspMath::Cosine(nyquistShare * 0.5);
    _k = 1.0 / q;
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

double Filter::Process(double input) {
    const double v3 = input - _state2;
    const double v1 = _a1 * _state1 + _a2 * v3;
    const double v2 = _state2 + _a2 * _state1 + _a3 * v3;
    _state1 = 2.0 * v1 - _state1;
    _state2 = 2.0 * v2 - _state2;
    switch (_kind) {
        case Kind::LowPass:
            return v2;
        case Kind::BandPass:
            return v1;
        case Kind::HighPass:
            // What remains of the input once the band and low parts are taken out.
            return input - _k * v1 - v2;
    }
    return v2;
}

}  // namespace SoundGen
