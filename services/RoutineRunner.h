#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "services/MonoSingleton.h"

namespace TarnFramework::Extension::RoutineExtensions {

// Runs timed routines that belong to no particular scene object, and hands work from other
// threads to the main thread. Lives for the whole run on its own kept node.
class RoutineRunner : public Singleton::MonoSingleton<RoutineRunner> {
public:
    void Awake() override;
    // Runs the queued actions, in queue order, on the main thread.
    void Update(float deltaSeconds) override;

    void Run(Engine::Routine routine);
    Engine::RoutineHandle RunAsync(Engine::Routine routine);
    void Stop(Engine::RoutineHandle handle);
    // The one entry meant for any thread: `action` runs on the main thread at the next frame.
    // The queue's lock is held while the actions run, so an action must not queue another.
    void RunInMainThread(std::function<void()> action);

private:
    std::vector<std::function<void()>> _methodRunInMainThreadList;
    std::mutex _lock;
};

}  // namespace TarnFramework::Extension::RoutineExtensions
