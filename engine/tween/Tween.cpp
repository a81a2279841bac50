#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/Node.h"
#include "engine/tween/ValueTweener.h"

namespace Engine {

namespace {

struct Runner {
    std::vector<std::shared_ptr<Tweener>> running;
    // Started during a frame: first stepped in the next one.
    std::vector<std::shared_ptr<Tweener>> added;
    bool stepping = false;
};

Runner& R() {
    static Runner runner;
    return runner;
}

bool Ended(const std::shared_ptr<Tweener>& t) {
    return !t || !t->IsActive();
}

void Sweep() {
    Runner& r = R();
    if (r.stepping) return;
    std::erase_if(r.running, Ended);
    std::erase_if(r.added, Ended);
}

template <class T>
TweenHandle Make(const Object& target, T from, std::function<T()> getter, T to, float duration,
                 std::function<void(T)> setter, std::function<T(T, T)> endResolver = {}) {
    auto tween = std::make_shared<ValueTweener<T>>();
    tween->SetTarget(&target);
    tween->duration = duration > 0 ? duration : 0;
    tween->from = from;
    tween->to = to;
    tween->startGetter = std::move(getter);
    tween->endResolver = std::move(endResolver);
    tween->setter = std::move(setter);
    return Tween::Run(std::move(tween));
}

// Every tween of these targets, running or just added; a copy, since completing may add more.
template <class Match>
int KillMatching(Match match, bool complete) {
    Runner& r = R();
    std::vector<std::shared_ptr<Tweener>> all = r.running;
    all.insert(all.end(), r.added.begin(), r.added.end());
    int count = 0;
    for (auto& t : all) {
        if (!t || t->IsKilled() || t->IsComplete() || !match(*t)) continue;
        if (complete) t->Complete();
        t->Kill();
        ++count;
    }
    Sweep();
    return count;
}

// Tweens step right after Update, before routines.
constexpr int _FRAME_PHASE_ORDER = 100;

// Once, with the first tween: nothing needs stepping or killing before there is one.
void PlugIntoFrames() {
    static bool plugged = false;
    if (plugged) return;
    plugged = true;
    FrameLoop::AddPhase({_FRAME_PHASE_ORDER, &Tween::Step, &Tween::Clear});
    Lifetimes::AddOwnerHooks({[](Component& component) { Tween::Kill(component); },
                              [](Node& node) { Tween::Kill(node); }, {}});
}

}  // namespace

TweenHandle Tween::Run(std::shared_ptr<Tweener> tween) {
    Runner& r = R();
    PlugIntoFrames();
    std::weak_ptr<Tweener> handle = tween;
    if (r.stepping || Lifetimes::InFrame())
        r.added.push_back(std::move(tween));
    else
        r.running.push_back(std::move(tween));
    return TweenHandle(handle);
}

void Tween::Detach(const Tweener& tween) {
    Runner& r = R();
    for (auto* list : {&r.running, &r.added})
        for (auto& t : *list)
            if (t.get() == &tween) t = nullptr;
    Sweep();
}

void Tween::Step(float seconds) {
    Runner& r = R();
    r.stepping = true;
    // Callbacks may start, kill or complete tweens: the list is only walked by index over what
    // was there at the start, and ended tweens are removed after the loop.
    std::size_t count = r.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tweener> t = r.running[i];
        if (t) t->Advance(seconds);
    }
    r.stepping = false;
    Sweep();
    r.running.insert(r.running.end(), std::make_move_iterator(r.added.begin()),
                     std::make_move_iterator(r.added.end()));
    r.added.clear();
}

void Tween::Clear() {
    R().running.clear();
    R().added.clear();
}

int Tween::RunningCount() {
    Runner& r = R();
    auto active = [](auto& t) { return t && t->IsActive(); };
    return static_cast<int>(std::count_if(r.running.begin(), r.running.end(), active) +
                            std::count_if(r.added.begin(), r.added.end(), active));
}

bool Tween::IsTweening(const Object& target) {
    Runner& r = R();
    for (auto* list : {&r.running, &r.added})
        for (auto& t : *list)
            if (t && t->Target() == &target && t->IsActive()) return true;
    return false;
}

int Tween::Kill(const Object& target, bool complete) {
    return KillMatching([&target](const Tweener& t) { return t.Target() == &target; }, complete);
}

int Tween::KillTag(const Object& target, std::string_view tag, bool complete) {
    return KillMatching([&target, tag](const Tweener& t) { return t.Target() == &target && t.tag == tag; },
                        complete);
}

int Tween::KillTag(std::string_view tag, bool complete) {
    return KillMatching([tag](const Tweener& t) { return t.tag == tag; }, complete);
}

// --- Generic ---

TweenHandle Tween::To(const Object& target, float from, float to, float duration,
                      std::function<void(float)> setter) {
    return Make<float>(target, from, {}, to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, std::function<float()> getter, float to, float duration,
                      std::function<void(float)> setter) {
    return Make<float>(target, 0, std::move(getter), to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, Vector2 from, Vector2 to, float duration,
                      std::function<void(Vector2)> setter) {
    return Make<Vector2>(target, from, {}, to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, Vector3 from, Vector3 to, float duration,
                      std::function<void(Vector3)> setter) {
    return Make<Vector3>(target, from, {}, to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, std::function<Vector3()> getter, Vector3 to, float duration,
                      std::function<void(Vector3)> setter) {
    return Make<Vector3>(target, {}, std::move(getter), to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, Color from, Color to, float duration,
                      std::function<void(Color)> setter) {
    return Make<Color>(target, from, {}, to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, std::function<Color()> getter, Color to, float duration,
                      std::function<void(Color)> setter) {
    return Make<Color>(target, {}, std::move(getter), to, duration, std::move(setter));
}

// --- Nodes: the tween checks its node is alive before every write, so raw captures are safe ---

TweenHandle Tween::Move(Node& node, Vector3 worldTarget, float duration) {
    Node* n = &node;
    return Make<Vector3>(
        node, {}, [n] { return n->Position(); }, worldTarget, duration,
        [n](Vector3 v) { n->SetPosition(v); });
}

TweenHandle Tween::LocalMove(Node& node, Vector3 localTarget, float duration) {
    Node* n = &node;
    return Make<Vector3>(
        node, {}, [n] { return n->localPosition; }, localTarget, duration,
        [n](Vector3 v) { n->localPosition = v; });
}

TweenHandle Tween::LocalMoveX(Node& node, float x, float duration) {
    Node* n = &node;
    return Make<float>(
        node, 0, [n] { return n->localPosition.x; }, x, duration, [n](float v) { n->localPosition.x = v; });
}

TweenHandle Tween::LocalMoveY(Node& node, float y, float duration) {
    Node* n = &node;
    return Make<float>(
        node, 0, [n] { return n->localPosition.y; }, y, duration, [n](float v) { n->localPosition.y = v; });
}

TweenHandle Tween::Scale(Node& node, Vector3 scale, float duration) {
    Node* n = &node;
    return Make<Vector3>(
        node, {}, [n] { return n->localScale; }, scale, duration, [n](Vector3 v) { n->localScale = v; });
}

TweenHandle Tween::Scale(Node& node, float uniformScale, float duration) {
    return Scale(node, Vector3{uniformScale, uniformScale, uniformScale}, duration);
}

TweenHandle Tween::ScaleX(Node& node, float x, float duration) {
    Node* n = &node;
    return Make<float>(
        node, 0, [n] { return n->localScale.x; }, x, duration, [n](float v) { n->localScale.x = v; });
}

TweenHandle Tween::ScaleY(Node& node, float y, float duration) {
    Node* n = &node;
    return Make<float>(
        node, 0, [n] { return n->localScale.y; }, y, duration, [n](float v) { n->localScale.y = v; });
}

TweenHandle Tween::Rotate(Node& node, float degrees, float duration, RotateMode mode) {
    Node* n = &node;
    std::function<float(float, float)> shortest;
    if (mode == RotateMode::Shortest)
        shortest = [](float start, float end) { return start + std::remainder(end - start, 360.0f); };
    return Make<float>(
        node, 0, [n] { return n->localRotation; }, degrees, duration, [n](float v) { n->localRotation = v; },
        std::move(shortest));
}

TweenHandle Tween::Size(Node& node, Vector2 size, float duration) {
    Node* n = &node;
    return Make<Vector2>(
        node, {}, [n] { return n->size; }, size, duration, [n](Vector2 v) { n->size = v; });
}

TweenHandle Tween::DelayedCall(const Object& target, float seconds, std::function<void()> callback) {
    auto tween = std::make_shared<ValueTweener<float>>();
    tween->SetTarget(&target);
    tween->duration = seconds > 0 ? seconds : 0;
    tween->onComplete = std::move(callback);
    return Run(std::move(tween));
}

Sequence Tween::CreateSequence() {
    auto sequence = std::make_shared<SequenceTweener>();
    Run(sequence);
    return Sequence(sequence);
}

}  // namespace Engine
