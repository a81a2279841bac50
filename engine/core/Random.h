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

// xoshiro256** seeded through splitmix64: fast, small state, good statistical quality.
class DefaultRandomSource final : public RandomSource {
public:
    explicit DefaultRandomSource(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;
    std::uint64_t Next();

private:
    std::uint64_t _state[4];
};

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
