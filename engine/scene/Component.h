#pragma once

#include <string>

#include "engine/core/Key.h"
#include "engine/scene/Object.h"

namespace Engine {

class Node;
class SceneReferences;

// Behaviour attached to a node. The lifecycle, always in this order:
//   Awake (when attached, or when its scene loads: references are bound by then),
//   OnEnable, Start (before the component's first Update), Update each frame while active,
//   LateUpdate after every component's Update of that frame (before tweens and routines),
//   OnDisable, OnDestroy. Routines and tweens owned by the component stop after OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    Node* GetNode() const { return _node; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    // Sees what every Update of the frame did: followers and glides that must not lag a frame.
    virtual void LateUpdate(float deltaSeconds) { (void)deltaSeconds; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application focus gained (true) or lost (false), delivered to every active component.
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    // The device's back key (Escape on the desktop), delivered to every active component.
    virtual void OnBackKey() {}
    // A key pressed on a keyboard (held keys do not repeat), delivered to every active component.
    virtual void OnKeyDown(Key key) { (void)key; }

    // Scene references ("set in the scene"): a component with references to other nodes or
    // components declares them here; the scene loader calls it with the values of the layout
    // file, and Clone calls it to copy them. Unknown or mistyped references are load errors.
    virtual void BindReferences(SceneReferences& references) { (void)references; }

    // Enabled flag of the component itself (a disabled component gets no Update).
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The registered type name (see ComponentRegistry); empty for unregistered types.
    const std::string& TypeName() const { return _typeName; }

    // Removes just this component at the end of the frame (at once outside a frame):
    // OnDisable (if it was enabled), OnDestroy, then its routines and tweens stop.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

protected:
    Component() = default;

private:
    friend class Node;
    friend class Scene;
    friend class Lifetimes;
    friend class FrameLoop;
    friend class ComponentRegistry;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledHookRan = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    std::string _typeName;
    void RunAwake();
    void RunEnable();
    // With `nodeInactive` what the layers above run for it stops too (the node left the active
    // tree): its routines.
    void RunDisable(bool nodeInactive);
};

}  // namespace Engine
