/*
 * Converts between whole local seconds since 1970 and ticks since year 1 by shifting the epoch and
 * scaling, with the top bit as the marker.
 */
#include "framework/data/player/LocalBinaryDate.h"

namespace TarnFramework::Player::DailyReward {

namespace {

using namespace std::chrono;

constexpr std::uint64_t _LOCAL_MARKER = std::uint64_t{1} << 63;
constexpr std::uint64_t _TICKS_MASK = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t _TICKS_PER_SECOND = 10'000'000;
// 0001-01-01 as seconds from 1970-01-01.
constexpr std::int64_t _FIRST_DAY = -62'135'596'800;
constexpr std::int64_t _LAST_SECOND = 253'402'300'799;  // 9999-12-31 23:59:59

}  // namespace

std::int64_t LocalBinaryDate::ToBinary(local_seconds time) {
    // 1970-01-01 00:00 has a count of 0, which gives 62,135,596,800 seconds and so
    // 621,355,968,000,000,000 ticks before the marker is added.
    const auto ticks =
        static_cast<std::uint64_t>(time.time_since_epoch().count() - _FIRST_DAY) * _TICKS_PER_SECOND;
    return static_cast<std::int64_t>(ticks | _LOCAL_MARKER);
}

std::optional<local_seconds> LocalBinaryDate::FromBinary(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Bit 62 must be clear: the ticks of the last second of 9999 still fit in bits 0 to 61.
    if (value == Never || (bits & _LOCAL_MARKER) == 0 || (bits & ~(_LOCAL_MARKER | _TICKS_MASK)) != 0)
        return std::nullopt;
    // The division drops any fraction of a second.
    const std::int64_t seconds =
        static_cast<std::int64_t>(bits & _TICKS_MASK) / _TICKS_PER_SECOND + _FIRST_DAY;
    if (seconds > _LAST_SECOND) return std::nullopt;
    return local_seconds(std::chrono::seconds(seconds));
}

}  // namespace TarnFramework::Player::DailyReward
