#pragma once

namespace SoundGen {

// Amplitude of a struck or plucked note over time: a smooth rise over `attack`, an
// exponential decay with time constant `decay` (0 holds the level), and a smooth release
// over the last `release` seconds before `length`, after which it is silent. Both ends are
// smooth so that no note starts or stops with a click.
class Envelope {
public:
    Envelope(double attack, double decay, double release, double length)
        : _attack(attack), _decay(decay), _release(release), _length(length) {}

    double At(double t) const;

private:
    double _attack;   // seconds
    double _decay;    // seconds for the level to fall to 1/e; 0 = no decay
    double _release;  // seconds
    double _length;   // seconds
};

}  // namespace SoundGen
