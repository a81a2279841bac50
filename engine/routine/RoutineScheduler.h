#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {

class Object;

// Runs every started routine once per frame, each belonging to an owner object (a component).
// Components use Component::StartRoutine; this is the machinery behind it.
//
// A routine runs its first step at once, inside Start. Stopping a routine from inside itself
// (or destroying its owner while it runs) is safe: it is ended as soon as its step returns.
// A routine whose owner is gone is ended on the next step without running.
class RoutineScheduler {
public:
    // `label` names the owner in the error line of a routine that throws.
    static RoutineHandle Start(const Object& owner, Routine routine, std::string label = {});
    static void Stop(RoutineHandle handle);
    static void StopAll(const Object& owner);
    static bool IsRunning(RoutineHandle handle);
    static std::size_t RunningCount();

    // One step of every routine, with the frame's clock (SceneManager::Tick calls it).
    static void StepAll(long long frame, double now);
    // Ends every routine (tests, shutdown).
    static void Clear();
};

}  // namespace Engine
