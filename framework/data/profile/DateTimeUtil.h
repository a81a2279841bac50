#pragma once

#include <chrono>
#include <cstdint>

namespace Zelvane::App::Core::Data {

class DateTimeUtil {
public:
    // 1 January 1970, 00:00, in no time zone.
    static constexpr std::chrono::local_seconds EpochTime{};

    // Whole seconds from EpochTime to the local date and time now: it follows the local clock
    // (a change of zone or of daylight saving moves it), not UTC.
    static std::int64_t TimeSinceEpoch();
};

}  // namespace Zelvane::App::Core::Data
