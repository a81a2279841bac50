/*
 * Turns a non-zero 64-bit state into doubles; a zero state would stay zero through every shift and
 * xor.
 */
#include "tools/soundgen/Noise.h"

namespace SoundGen {

double Noise::Next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t bits = (_state * 0x2545F4914F6CDD1Dull) >> 11;  // 53 random bits
    return static_cast<double>(bits) * (2.0 / 9007199254740992.0) - 1.0;
}

}  // namespace SoundGen
