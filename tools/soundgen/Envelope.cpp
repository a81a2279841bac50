/*
 * Multiplies rise, decay and release together, so they simply overlap when a note is too short to
 * hold them one after another.
 */
#include "tools/soundgen/Envelope.h"

#include "tools/soundgen/DspMath.h"

namespace SoundGen {

namespace {

// Raised-cosine step from 0 at x = 0 to 1 at x = 1.
double SmoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * DspMath::Cosine(x * 0.5);
}

}  // namespace

double Envelope::At(double t) const {
    if (t < 0.0 || t >= _length) return 0.0;
    // A zero time skips its factor, which also avoids dividing by zero.
    double level = _attack > 0.0 ? SmoothStep(t / _attack) : 1.0;
    if (_decay > 0.0) level *= DspMath::Exp(-t / _decay);
    if (_release > 0.0) level *= SmoothStep((_length - t) / _release);
    return level;
}

}  // namespace SoundGen
