/*
 * Gives each thread its own source, made from system entropy on first use unless one was set, and
 * expands a 64-bit seed into the generator's state words.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::shared_ptr<RandomSource> MakeEntropySeeded() {
    std::random_device device;
    std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_shared<DefaultRandomSource>(seed);
}

thread_local std::shared_ptr<RandomSource> current;

}  // namespace

DefaultRandomSource::DefaultRandomSource(std::uint64_t seed) {
    for (auto& word : _state) word = SplitMix64(seed);
}

float DefaultRandomSource::Value() {
    // Keeps the top 24 bits, which a float holds exactly: the largest result is 16777215 /
    // 16777216, so 1 is never reached.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

RandomSource& Random::Current() {
    if (!current) current = MakeEntropySeeded();
    return *current;
}

void Random::SetCurrent(std::shared_ptr<RandomSource> source) {
    current = source ? std::move(source) : MakeEntropySeeded();
}

// Reads `current` directly, so _previous may be null; the destructor then puts null back and the
// next Current makes a fresh source.
ScopedRandomSource::ScopedRandomSource(std::shared_ptr<RandomSource> source) : _previous(current) {
    Random::SetCurrent(std::move(source));
}

ScopedRandomSource::~ScopedRandomSource() {
    current = _previous;
}

}  // namespace Engine
