/*
 * Asks the replacement source for the time when one is set, else the system clock.
 */
#include "engine/core/Clock.h"

namespace Engine {

namespace {
Clock::Source source;
}

Clock::TimePoint Clock::UtcNow() {
    return source ? source() : std::chrono::system_clock::now();
}

void Clock::SetSource(Source newSource) {
    source = std::move(newSource);
}

}  // namespace Engine
