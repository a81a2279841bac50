#pragma once

#include <cstdint>

namespace Engine {

// Names one started routine. Ids are never reused, so a handle to a routine that has ended
// (or was stopped) simply reads as not running instead of reaching a newer routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace Engine
