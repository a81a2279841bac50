#pragma once

#include <cstdint>

namespace SoundGen {

// White noise from a seeded xorshift generator: the standard library's distributions are
// free to differ between implementations, and the sounds must not.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    // Uniform in [-1, 1).
    double Next();
    // Uniform in [low, high).
    double Between(double low, double high) { return low + (high - low) * (Next() + 1.0) * 0.5; }

private:
    std::uint64_t _state;
};

}  // namespace SoundGen
