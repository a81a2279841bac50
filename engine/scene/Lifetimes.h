#pragma once

// When nodes and components end, and when their Start runs.
//
// While hooks run (or a frame), destruction and loads wait: freeing a component under its own
// running hook would pull the object from under the caller. Whatever calls into components holds
// a HookScope (the engine's hooks, input routing, a click given by code); the outermost scope
// outside a frame runs what waited, and a frame runs it at its end.
//
// The layers above keep things on behalf of nodes and components (routines, tweens) and end them
// through the owner hooks they add here, so that nothing of an owner runs after it is gone.

#include <functional>
#include <vector>

namespace Engine {

class Component;
class Node;
class Scene;

class Lifetimes {
public:
    class HookScope {
    public:
        HookScope();
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        int _exceptions;
    };

    // What a layer above ends with an owner. Any of the three may be empty.
    struct OwnerHooks {
        std::function<void(Component&)> componentEnded;    // torn down, after its OnDestroy
        std::function<void(Node&)> nodeEnded;              // each node of a torn-down subtree
        std::function<void(Component&)> componentStopped;  // its node left the active tree, or it is freed
    };
    // Kept for the rest of the run; a layer adds its hooks once, when it first keeps something.
    static void AddOwnerHooks(OwnerHooks hooks);

    static bool InFrame();
    static bool Deferring();

private:
    friend class Node;
    friend class Component;
    friend class SceneManager;
    friend class FrameLoop;
    static void DestroyNode(Node& node);
    static void DestroyComponent(Component& component);
    static void TearDown(Node& node);
    static void TearDown(Component& component);
    static void TearDownScene(Scene& scene);
    static void StopOwned(Component& component);
    static void QueueStart(Component& component);
    static void RunPendingStarts();
    static void RunDeferred();
    static void SetInFrame(bool inFrame);
    // Forgets every queued destruction; with `starts` the pending Starts too.
    static void ForgetQueued(bool starts);
};

}  // namespace Engine
