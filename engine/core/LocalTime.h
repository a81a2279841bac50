#pragma once

#include <chrono>

namespace Engine {

// Local civil time: the UTC clock (Clock, which tests replace) seen through the time-zone rules
// of the process (TZ, else the system's zone), daylight saving included.
class LocalTime {
public:
    using TimePoint = std::chrono::local_seconds;

    static TimePoint Now();
    static TimePoint FromUtc(std::chrono::sys_seconds utc);
};

}  // namespace Engine
