#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace TarnFramework::Player::DailyReward {

// A local date and time as a stored 64-bit value: 100-ns ticks since 0001-01-01 00:00 in bits 0
// to 61, and bit 63 set to mark the time as local; -1 means never.
class LocalBinaryDate {
public:
    static constexpr std::int64_t Never = -1;

    static std::int64_t ToBinary(std::chrono::local_seconds time);
    // None for Never or for a value that is no local date of the years 1 to 9999.
    static std::optional<std::chrono::local_seconds> FromBinary(std::int64_t value);
};

}  // namespace TarnFramework::Player::DailyReward
