/*
 * Shifts a UTC time by the zone's offset at that very moment, so daylight saving follows the date:
 * with an offset of 3600 seconds, 12:00 becomes 13:00.
 */
#include "engine/core/LocalTime.h"

#include <ctime>

#include "engine/core/Clock.h"

namespace Engine {

LocalTime::TimePoint LocalTime::Now() {
    return FromUtc(std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()));
}

LocalTime::TimePoint LocalTime::FromUtc(std::chrono::sys_seconds utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    ::tzset();
    localtime_r(&seconds, &local);
    return TimePoint(utc.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace Engine
