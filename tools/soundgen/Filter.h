#pragma once

namespace SoundGen {

// Two-pole state-variable filter in trapezoidal form: it stays stable while its cutoff is
// swept sample by sample, which the card and shuffle noises rely on.
class Filter {
public:
    enum class Kind { LowPass, BandPass, HighPass };

    Filter(Kind kind, int sampleRate) : _kind(kind), _sampleRate(sampleRate) {}

    // Cutoff (or centre) in hertz and resonance; Q = 0.707 is the flat response.
    void Tune(double hertz, double q);
    double Process(double input);

private:
    Kind _kind;
    int _sampleRate;
    double _k = 1.414;
    double _a1 = 0.0;
    double _a2 = 0.0;
    double _a3 = 0.0;
    double _state1 = 0.0;
    double _state2 = 0.0;
};

}  // namespace SoundGen
