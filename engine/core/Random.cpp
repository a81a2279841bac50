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

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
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

std::uint64_t DefaultRandomSource::Next() {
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

int DefaultRandomSource::Range(int minInclusive, int maxExclusive) {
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

float DefaultRandomSource::Value() {
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

RandomSource& Random::Current() {
    if (!current) current = MakeEntropySeeded();
    return *current;
}

void Random::SetCurrent(std::shared_ptr<RandomSource> source) {
    current = source ? std::move(source) : MakeEntropySeeded();
}

ScopedRandomSource::ScopedRandomSource(std::shared_ptr<RandomSource> source) : _previous(current) {
    Random::SetCurrent(std::move(source));
}

ScopedRandomSource::~ScopedRandomSource() {
    current = _previous;
}

}  // namespace Engine
