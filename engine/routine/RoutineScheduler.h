#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {

class Component;
class Object;

// Runs every started routine once per frame, each belonging to an owner object (a component).
//
//   RoutineHandle h = RoutineScheduler::Start(*this, Blink());   // from a component
//   RoutineScheduler::Stop(h);
//   RoutineScheduler::StopAll(*this);
//
// A component's routine ends by itself, when stopped, when the component's node is deactivated,
// or when the component is destroyed (after OnDestroy). The scheduler steps its routines in a
// frame phase of its own, after the tweens.
//
// A routine runs its first step at once, inside Start. Stopping a routine from inside itself
// (or destroying its owner while it runs) is safe: it is ended as soon as its step returns.
// A routine whose owner is gone is ended on the next step without running.
class RoutineScheduler {
public:
    // A routine of a component; none (logged) while the component's node is inactive or destroyed.
    static RoutineHandle Start(Component& owner, Routine routine);
    // `label` names the owner in the context of the exception line of a routine that throws.
    static RoutineHandle Start(const Object& owner, Routine routine, std::string label = {});
    static void Stop(RoutineHandle handle);
    static void StopAll(const Object& owner);
    static bool IsRunning(RoutineHandle handle);
    static std::size_t RunningCount();
    // Game seconds from `now` until the first routine may go on (0: in the next frame); none
    // running is infinity. A host that has nothing else to do may sleep that long.
    static double NextResumeIn(double now);

    // One step of every routine, with the frame's clock (its frame phase calls it).
    static void StepAll(long long frame, double now);
    // Ends every routine (tests, shutdown).
    static void Clear();
};

}  // namespace Engine
