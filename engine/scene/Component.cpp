/*
 * Steers a component through its hooks, with flags recording how far it got so that repeated or
 * nested calls do not run a hook twice. Enabling wakes the component, calls OnEnable and queues
 * its Start with Lifetimes, while disabling undoes only an OnEnable that ran.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifetimes.h"
#include "engine/scene/Node.h"

namespace Engine {

Component::~Component() {
    Lifetimes::StopOwned(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_node || _destroyed || !_node->InLiveScene() || !_node->ActiveInHierarchy()) return;
    Lifetimes::HookScope scope;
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
    if (alive && !_started) Lifetimes::QueueStart(*this);
}

void Component::RunDisable(bool nodeInactive) {
    if (_enabledHookRan) {
        // Cleared before the hook, so a nested RunDisable cannot call OnDisable again.
        _enabledHookRan = false;
        OnDisable();
    }
    if (nodeInactive) Lifetimes::StopOwned(*this);
}

void Component::Destroy() {
    if (_destroyed) return;
    Lifetimes::DestroyComponent(*this);
}

}  // namespace Engine
