#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

bool _suspended = false;
bool _quitRequested = false;

// In order; each phase stays where it is while a step adds another.
std::vector<std::unique_ptr<FrameLoop::Phase>>& Phases() {
    static std::vector<std::unique_ptr<FrameLoop::Phase>> phases;
    return phases;
}

void CollectUpdates(const Node& node, std::vector<Component*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (auto& c : node.Components())
        if (c->Enabled() && !c->IsDestroyed()) out.push_back(c.get());
    for (auto& child : node.Children()) CollectUpdates(*child, out);
}

std::vector<Component*> ActiveComponents() {
    std::vector<Component*> found;
    for (Scene* scene : SceneManager::AllScenes())
        for (auto& root : scene->Roots()) CollectUpdates(*root, found);
    return found;
}

template <class Hook>
void SendToActive(Hook hook) {
    Lifetimes::HookScope scope;
    std::vector<Component*> targets = ActiveComponents();
    std::vector<Ref<Component>> refs(targets.begin(), targets.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) hook(*c);
}

}  // namespace

void FrameLoop::AddPhase(Phase phase) {
    auto& phases = Phases();
    auto later = std::find_if(phases.begin(), phases.end(),
                              [&phase](const std::unique_ptr<Phase>& p) { return p->order > phase.order; });
    phases.insert(later, std::make_unique<Phase>(std::move(phase)));
}

void FrameLoop::Tick(float deltaSeconds) {
    if (_suspended || Lifetimes::InFrame()) return;
    Time::BeginFrame(deltaSeconds, false);
    Lifetimes::SetInFrame(true);
    struct FrameEnd {
        ~FrameEnd() { Lifetimes::SetInFrame(false); }
    } frameEnd;

    Lifetimes::RunPendingStarts();
    // Update walks a snapshot: components added during Update wait for the next frame, and
    // destruction is deferred, so every pointer here stays valid for the whole loop.
    std::vector<Component*> updates = ActiveComponents();
    float dt = Time::DeltaTime();
    for (Component* c : updates)
        if (c->_started && c->IsAlive() && c->IsActiveAndEnabled()) c->Update(dt);
    // The same snapshot: a component disabled or destroyed by an Update gets no LateUpdate.
    for (Component* c : updates)
        if (c->_started && c->IsAlive() && c->IsActiveAndEnabled()) c->LateUpdate(dt);

    // A step may add a phase (the first routine started from a tween's completion): each phase
    // is looked up afresh by its order, so a later one added now still runs in this frame.
    bool first = true;
    for (int ran = 0;; first = false) {
        auto& phases = Phases();
        auto next = std::find_if(phases.begin(), phases.end(),
                                 [&](const std::unique_ptr<Phase>& p) { return first || p->order > ran; });
        if (next == phases.end()) break;
        Phase* phase = next->get();
        ran = phase->order;
        phase->step(dt);
    }

    Lifetimes::SetInFrame(false);
    Lifetimes::RunDeferred();
}

void FrameLoop::SetApplicationSuspended(bool suspended) {
    _suspended = suspended;
}

bool FrameLoop::ApplicationSuspended() {
    return _suspended;
}

void FrameLoop::RequestQuit() {
    _quitRequested = true;
}

bool FrameLoop::QuitRequested() {
    return _quitRequested;
}

void FrameLoop::SendApplicationFocus(bool hasFocus) {
    SendToActive([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void FrameLoop::SendBackKey() {
    SendToActive([](Component& c) { c.OnBackKey(); });
}

void FrameLoop::SendKeyDown(Key key) {
    SendToActive([key](Component& c) { c.OnKeyDown(key); });
}

void FrameLoop::Reset() {
    SceneManager::UnloadAll();
    Lifetimes::ForgetQueued(true);
    _suspended = false;
    _quitRequested = false;
    Lifetimes::SetInFrame(false);
    for (auto& phase : Phases())
        if (phase->clear) phase->clear();
    Time::Reset();
}

}  // namespace Engine
