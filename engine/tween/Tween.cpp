/*
 * Builds tweens for numbers, vectors, colours and node properties and hands them to the shared
 * TweenRunner, which holds and steps them. Value tweens go through Make, while DelayedCall and
 * CreateSequence build their own tweener; all end in Run, which records the pace, adds the tween
 * to the runner and returns a handle that does not own it. The first Run also hooks stepping and
 * cleanup into the frame loop and the owners' lifetimes. The Kill calls share KillMatching and
 * differ in the list they take from the runner and the test they apply.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pace.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweener.h"

namespace Engine {

namespace {

// Callers give either a real `from` with an empty getter, or a placeholder `from` with a getter
// that supplies the start value once the tween begins. `endResolver` may replace the end value
// when it depends on that start.
template <class T>
TweenHandle Make(const Object& target, T from, std::function<T()> getter, T to, float duration,
                 std::function<void(T)> setter, std::function<T(T, T)> endResolver = {}) {
    auto tween = std::make_shared<ValueTweener<T>>();
    tween->SetTarget(&target);
    // Negative durations become 0, and so does NaN, because it fails the comparison.
    tween->duration = duration > 0 ? duration : 0;
    tween->from = from;
    tween->to = to;
    tween->startGetter = std::move(getter);
    tween->endResolver = std::move(endResolver);
    tween->setter = std::move(setter);
    return Tween::Run(std::move(tween));
}

// Of `tweens` (a copy, since completing may start more), the unfinished ones that `match`.
template <class Match>
int KillMatching(const std::vector<std::shared_ptr<Tweener>>& tweens, Match match, bool complete) {
    int count = 0;
    for (auto& t : tweens) {
        // Tested at each tween's turn, not up front: completing an earlier one can run a callback
        // that ends others in this list, and those must not be counted or completed again.
        if (t->IsKilled() || t->IsComplete() || !match(*t)) continue;
        // Completion has to come before the kill, so that the tween reaches its end value and its
        // callback fires while it is still live.
        if (complete) t->Complete();
        t->Kill();
        TweenRunner::Instance().Drop(*t);
        ++count;
    }
    return count;
}

// Tweens step right after Update, before routines.
constexpr int _FRAME_PHASE_ORDER = 100;

// Once, with the first tween: nothing needs stepping or killing before there is one.
void PlugIntoFrames() {
    // Clear does not reset this, so the phase and the hooks are registered once per process,
    // however often the tweens are dropped.
    static bool plugged = false;
    if (plugged) return;
    plugged = true;
    FrameLoop::AddPhase({_FRAME_PHASE_ORDER, &Tween::Step, &Tween::Clear});
    // These calls use the default `complete = false`, so tweens of an owner that goes away stop
    // without their completion firing.
    Lifetimes::AddOwnerHooks(
        {[](Component& component) { Tween::Kill(component); }, [](Node& node) { Tween::Kill(node); }, {}});
}

}  // namespace

TweenHandle Tween::Run(std::shared_ptr<Tweener> tween) {
    PlugIntoFrames();
    // The pace is the one current at this call, and it replaces whatever a tween built by hand
    // carried.
    tween->pace = Pace::Current();
    // Taken before `tween` is moved into the runner. Being weak, it lets callers keep a handle
    // without keeping the tween alive.
    std::weak_ptr<Tweener> handle = tween;
    TweenRunner::Instance().Add(std::move(tween), Lifetimes::InFrame());
    return TweenHandle(handle);
}

void Tween::Detach(Tweener& tween) {
    TweenRunner::Instance().Detach(tween);
}

void Tween::Step(float seconds) {
    TweenRunner::Instance().Step(seconds);
}

void Tween::Clear() {
    TweenRunner::Instance().Clear();
}

int Tween::RunningCount() {
    return TweenRunner::Instance().ActiveCount();
}

bool Tween::IsTweening(const Object& target) {
    return TweenRunner::Instance().AnyActive(target.Id());
}

// Tweens are looked up by the target's id, not its address, and every one found matches.
int Tween::Kill(const Object& target, bool complete) {
    return KillMatching(
        TweenRunner::Instance().OfTarget(target.Id()), [](const Tweener&) { return true; }, complete);
}

// The lambda holds only a view of the tag, which is enough because it is used up before this call
// returns.
int Tween::KillTag(const Object& target, std::string_view tag, bool complete) {
    return KillMatching(
        TweenRunner::Instance().OfTarget(target.Id()), [tag](const Tweener& t) { return t.tag == tag; },
        complete);
}

// Without a target the search covers every tween the runner holds, whichever object it belongs to.
int Tween::KillTag(std::string_view tag, bool complete) {
    return KillMatching(
        TweenRunner::Instance().All(), [tag](const Tweener& t) { return t.tag == tag; }, complete);
}

// --- Generic ---

TweenHandle Tween::To(const Object& target, float from, float to, float duration,
                      std::function<void(float)> setter) {
    return Make<float>(target, from, {}, to, duration, std::move(setter));
}
TweenHandle Tween::To(const Object& target, std::function<float()> getter, float to, float duration,
                      std::function<void(float)> setter) {
    // The 0 only fills the parameter; the getter provides the start.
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
    // Reads and writes go through Position and SetPosition, so the path runs in world space,
    // whereas LocalMove works on localPosition directly.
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

// Only x is read and written, so a LocalMoveY on the same node can run alongside without either
// undoing the other.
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

// One tween drives all axes, z included.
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
    // Left empty for FullAngle, so the given angle is used as the end unchanged.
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

// A value tween with no setter: its duration is the wait and its completion is the call. Killing
// it plainly cancels the callback, while killing it with `complete` calls it early.
TweenHandle Tween::DelayedCall(const Object& target, float seconds, std::function<void()> callback) {
    auto tween = std::make_shared<ValueTweener<float>>();
    tween->SetTarget(&target);
    tween->duration = seconds > 0 ? seconds : 0;
    tween->onComplete = std::move(callback);
    return Run(std::move(tween));
}

// The sequence is run while still empty and has no target until a step brings one. Stepping starts
// on the next frame, which leaves time for the chained calls to fill it.
Sequence Tween::CreateSequence() {
    auto sequence = std::make_shared<SequenceTweener>();
    // The runner gets its own shared pointer here. The returned Sequence holds only weak ones, so
    // without this the tweener would be gone when the function returns.
    Run(sequence);
    return Sequence(sequence);
}

}  // namespace Engine
