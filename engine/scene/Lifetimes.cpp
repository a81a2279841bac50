/*
 * Decides when components and nodes are torn down, and runs their last hooks and first Starts. A
 * destroy request marks its target at once, then either tears it down or queues it while a frame,
 * a hook or another deferred run is in progress. The queues are drained by RunDeferred, called at
 * the end of a frame or when the outermost HookScope closes outside one. Layers above register
 * owner hooks, through which they end what they run for a component or node.
 */
#include "engine/scene/Lifetimes.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

struct State {
    std::vector<Node*> nodesToDestroy;
    std::vector<Component*> componentsToDestroy;
    // Ref rather than a raw pointer, since a component may be gone before its Start is due.
    std::vector<Ref<Component>> pendingStarts;
    bool inFrame = false;
    bool runningDeferred = false;
    int hookDepth = 0;
};

State& S() {
    static State state;
    return state;
}

// Never freed: components freed during the program's exit still reach it.
std::vector<Lifetimes::OwnerHooks>& Hooks() {
    static auto* hooks = new std::vector<Lifetimes::OwnerHooks>;
    return *hooks;
}

bool IsAncestor(const Node* ancestor, const Node* node) {
    // Begins at the parent, so a node does not count as its own ancestor.
    for (const Node* n = node->Parent(); n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

void EndOwned(Component& component) {
    for (auto& hooks : Hooks())
        if (hooks.componentEnded) hooks.componentEnded(component);
}

void EndOwned(Node& node) {
    for (auto& hooks : Hooks())
        if (hooks.nodeEnded) hooks.nodeEnded(node);
}

}  // namespace

// --- Deferral ---

Lifetimes::HookScope::HookScope() : _exceptions(std::uncaught_exceptions()) {
    ++S().hookDepth;
}

Lifetimes::HookScope::~HookScope() {
    State& s = S();
    --s.hookDepth;
    // While an exception unwinds, what waited stays queued for the next safe point.
    if (s.hookDepth == 0 && !s.inFrame && std::uncaught_exceptions() == _exceptions) RunDeferred();
}

void Lifetimes::AddOwnerHooks(OwnerHooks hooks) {
    Hooks().push_back(std::move(hooks));
}

bool Lifetimes::Deferring() {
    return S().inFrame || S().hookDepth > 0 || S().runningDeferred;
}

bool Lifetimes::InFrame() {
    return S().inFrame;
}

void Lifetimes::SetInFrame(bool inFrame) {
    S().inFrame = inFrame;
}

void Lifetimes::RunDeferred() {
    State& s = S();
    // Scopes closing inside a teardown call back here; the outer loop picks up whatever they
    // queued.
    if (s.runningDeferred) return;
    s.runningDeferred = true;
    struct Done {
        // Resets the flag even if a hook throws; otherwise later runs would return at once and
        // destruction would stay deferred.
        ~Done() { S().runningDeferred = false; }
    } done;
    // Hooks run here may ask for more destruction or loads; go on until nothing waits.
    while (!s.componentsToDestroy.empty() || !s.nodesToDestroy.empty() || SceneManager::HasPendingChange()) {
        while (!s.componentsToDestroy.empty()) {
            Component* c = s.componentsToDestroy.front();
            // Taken off the queue before the teardown, whose hooks may add or remove entries.
            s.componentsToDestroy.erase(s.componentsToDestroy.begin());
            TearDown(*c);
        }
        while (!s.nodesToDestroy.empty()) {
            Node* n = s.nodesToDestroy.front();
            s.nodesToDestroy.erase(s.nodesToDestroy.begin());
            TearDown(*n);
        }
        SceneManager::RunPendingChange();
    }
}

void Lifetimes::ForgetQueued(bool starts) {
    State& s = S();
    s.nodesToDestroy.clear();
    s.componentsToDestroy.clear();
    if (starts) s.pendingStarts.clear();
}

// --- Destruction ---

void Lifetimes::DestroyNode(Node& node) {
    State& s = S();
    node.MarkDestroyed();
    if (!Deferring()) {
        TearDown(node);
        return;
    }
    // A queued descendant goes with this node; tearing it down first would leave a dangling entry.
    std::erase_if(s.nodesToDestroy, [&node](Node* queued) { return IsAncestor(&node, queued); });
    std::erase_if(s.componentsToDestroy,
                  [&node](Component* c) { return c->GetNode() == &node || IsAncestor(&node, c->GetNode()); });
    // Destroying a child of a queued parent adds no entry, because the child is torn down with the
    // parent's subtree.
    bool ancestorQueued = std::any_of(s.nodesToDestroy.begin(), s.nodesToDestroy.end(),
                                      [&node](Node* queued) { return IsAncestor(queued, &node); });
    if (!ancestorQueued) s.nodesToDestroy.push_back(&node);
}

void Lifetimes::DestroyComponent(Component& component) {
    component._destroyed = true;
    // Expired now even if the teardown waits, so the component's routines take no further step.
    component.ExpireAliveToken();
    if (Deferring())
        S().componentsToDestroy.push_back(&component);
    else
        TearDown(component);
}

void Lifetimes::TearDown(Component& component) {
    {
        // Anything the hooks destroy is queued until this scope closes, not freed under the
        // running hook.
        HookScope scope;
        if (component._enabledHookRan) {
            component._enabledHookRan = false;
            component.OnDisable();
        }
        if (component._awoken) component.OnDestroy();
        // After OnDestroy, so that hook can still use the component's routines and tweens.
        EndOwned(component);
    }
    std::erase(S().componentsToDestroy, &component);
    Node* node = component._node;
    if (!node) return;
    auto& list = node->_components;
    auto it = std::find_if(list.begin(), list.end(), [&component](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void Lifetimes::TearDownScene(Scene& scene) {
    HookScope scope;
    // All roots are marked before the first hook runs, so no hook sees a root that is still to go
    // as a live one.
    for (auto& root : scene.Roots()) root->MarkDestroyed();
    while (!scene.Roots().empty()) TearDown(*scene.Roots().back());
}

void Lifetimes::TearDown(Node& node) {
    {
        HookScope scope;
        std::vector<Component*> components;
        std::vector<Node*> nodes{&node};
        // Walks by index because the vector grows meanwhile. Parents come before children: a root
        // with children A and B, and C under A, gives root, A, B, C.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (auto& c : nodes[i]->_components) components.push_back(c.get());
            for (auto& child : nodes[i]->_children) nodes.push_back(child.get());
        }
        // Separate passes: every OnDisable in the subtree runs before the first OnDestroy, and
        // owned work ends after the last.
        for (Component* c : components)
            if (c->_enabledHookRan) {
                c->_enabledHookRan = false;
                c->OnDisable();
            }
        for (Component* c : components)
            if (c->_awoken) c->OnDestroy();
        for (Component* c : components) EndOwned(*c);
        for (Node* n : nodes) EndOwned(*n);
    }
    // Nothing queued may outlive the subtree about to be freed.
    State& s = S();
    auto inside = [&node](const Node* n) { return n == &node || IsAncestor(&node, n); };
    std::erase_if(s.nodesToDestroy, inside);
    std::erase_if(s.componentsToDestroy,
                  [&inside](Component* c) { return !c->GetNode() || inside(c->GetNode()); });
    // A node held by nobody (built in code, never added) is only marked; its owner frees it.
    std::unique_ptr<Node> owned = node.Detach();
}

void Lifetimes::StopOwned(Component& component) {
    for (auto& hooks : Hooks())
        if (hooks.componentStopped) hooks.componentStopped(component);
}

// --- Starts ---

void Lifetimes::QueueStart(Component& component) {
    S().pendingStarts.emplace_back(&component);
}

void Lifetimes::RunPendingStarts() {
    State& s = S();
    // Starts may enable more components; their Start runs in this same pass.
    for (int pass = 0; pass < 64 && !s.pendingStarts.empty(); ++pass) {
        // Moved out so that a Start queuing others does not change the list being walked. Those
        // run in the next round; whatever is left after 64 rounds waits for the next call.
        std::vector<Ref<Component>> starts = std::move(s.pendingStarts);
        s.pendingStarts.clear();
        for (auto& ref : starts) {
            Component* c = ref.Get();
            // An inactive component is dropped here, and RunEnable queues it again when it is next
            // enabled. One queued twice, by being enabled, disabled and enabled again, starts
            // once.
            if (!c || c->_started || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            c->Start();
        }
    }
}

}  // namespace Engine
