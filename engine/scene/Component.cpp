#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Component::~Component() {
    RoutineScheduler::StopAll(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_node || _destroyed || !_node->InLiveScene() || !_node->ActiveInHierarchy()) return;
    SceneManager::HookScope scope;
    if (enabled)
        RunEnable();
    else
        RunDisable(false);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _node && _node->ActiveInHierarchy();
}

void Component::RunAwake() {
    if (_awoken) return;
    _awoken = true;
    Awake();
}

void Component::RunEnable() {
    Ref<Component> alive(this);
    RunAwake();
    // Awake may have disabled, deactivated or destroyed this component.
    if (!alive || !_enabled || !_node->ActiveInHierarchy() || _enabledHookRan) return;
    _enabledHookRan = true;
    OnEnable();
    if (alive && !_started) SceneManager::QueueStart(*this);
}

void Component::RunDisable(bool nodeInactive) {
    if (_enabledHookRan) {
        _enabledHookRan = false;
        OnDisable();
    }
    if (nodeInactive) RoutineScheduler::StopAll(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_node || !_node->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on component '" + _typeName + "' of node '" +
                   (_node ? _node->Path() : std::string("(none)")) + "': the node is inactive or destroyed");
        return {};
    }
    SceneManager::HookScope scope;
    return RoutineScheduler::Start(*this, std::move(routine),
                                   "component '" + _typeName + "' on node '" + _node->Path() + "'");
}

void Component::StopRoutine(RoutineHandle handle) {
    RoutineScheduler::Stop(handle);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return RoutineScheduler::IsRunning(handle);
}

void Component::Destroy() {
    if (_destroyed) return;
    SceneManager::DestroyComponent(*this);
}

}  // namespace Engine
