/*
 * Starts routines on the scheduler with this component passed along, and keeps a locked queue of
 * actions that Update drains.
 */
#include "services/RoutineRunner.h"

#include <utility>

#include "engine/routine/RoutineScheduler.h"

namespace TarnFramework::Extension::RoutineExtensions {

void RoutineRunner::Awake() {
    ClaimInstance();
}

void RoutineRunner::Update(float deltaSeconds) {
    (void)deltaSeconds;
    // The runner's own mutex, not the static one that guards the instance in MonoSingleton.
    std::lock_guard lock(_lock);
    if (_methodRunInMainThreadList.empty()) return;
    for (auto& action : _methodRunInMainThreadList) action();
    // Without this every action would run again on the next Update.
    _methodRunInMainThreadList.clear();
}

void RoutineRunner::Run(Engine::Routine routine) {
    (void)Engine::RoutineScheduler::Start(*this, std::move(routine));
}

Engine::RoutineHandle RoutineRunner::RunAsync(Engine::Routine routine) {
    return Engine::RoutineScheduler::Start(*this, std::move(routine));
}

void RoutineRunner::Stop(Engine::RoutineHandle handle) {
    Engine::RoutineScheduler::Stop(handle);
}

void RoutineRunner::RunInMainThread(std::function<void()> action) {
    std::lock_guard lock(_lock);
    _methodRunInMainThreadList.push_back(std::move(action));
}

}  // namespace TarnFramework::Extension::RoutineExtensions
