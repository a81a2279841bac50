#pragma once

#include <chrono>
#include <functional>

namespace Engine {

// The current UTC time. Tests replace it to move the calendar (daily rewards, rating dates).
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint UtcNow();
    // An empty source restores the system clock.
    static void SetSource(Source source);
};

}  // namespace Engine
