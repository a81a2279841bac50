#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// A uniform random source. The game draws from `Random::Current()`, which is per thread so
// that simulator threads never share a generator; tests replace it with a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A uniformly distributed float in [0, 1).
    virtual float Value() = 0;
};

// xoshiro256** seeded through splitmix64: fast, small state, good statistical quality. Range
// and Next are inline: the simulator draws through the concrete class, several times a round.
class DefaultRandomSource final : public RandomSource {
public:
    explicit DefaultRandomSource(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;
    std::uint64_t Next();

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t _state[4];
};

inline std::uint64_t DefaultRandomSource::Next() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

inline int DefaultRandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-shift with rejection: exactly uniform, no modulo bias.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t x = Next() >> 32;
    std::uint64_t m = x * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            x = Next() >> 32;
            m = x * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

class Random {
public:
    // The calling thread's source; seeded from the system's entropy on first use.
    static RandomSource& Current();
    // Replaces the calling thread's source (nullptr restores a fresh default one).
    static void SetCurrent(std::shared_ptr<RandomSource> source);
    static int Range(int minInclusive, int maxExclusive) {
        return Current().Range(minInclusive, maxExclusive);
    }
    static float Value() { return Current().Value(); }
};

// Installs a source for the lifetime of the object on the calling thread, then restores the previous one.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::shared_ptr<RandomSource> source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    std::shared_ptr<RandomSource> _previous;
};

}  // namespace Engine
