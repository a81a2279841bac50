/*
 * Turns elapsed seconds into eased progress and hands it to the subclass through Apply. Advance
 * moves the clock by a step and calls GoTo, which passes the new time to ApplyAt; that works out
 * delay, loops and the end. Complete leaves the clock's course and jumps straight to the end
 * state. Both paths make sure Begin has run before they apply anything.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pace.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

void Tweener::SetTarget(const Object* target) {
    const std::uint64_t oldTargetId = _targetId;
    _target = target;
    _targetId = target ? target->Id() : 0;
    _targetAlive = target ? target->AliveToken() : std::weak_ptr<const void>{};
    _targetNode = dynamic_cast<const Node*>(target);
    if (auto* component = dynamic_cast<const Component*>(target)) _targetNode = component->GetNode();
    // Comes last, because the runner files the tween under the new id.
    TweenRunner::Instance().Refile(*this, oldTargetId);
}

bool Tweener::TargetAlive() const {
    return !_target || !_targetAlive.expired();
}

bool Tweener::TargetActive() const {
    return !_targetNode || _targetNode->ActiveInHierarchy();
}

float Tweener::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

namespace {

float Eased(const EaseFunction& ease, float progress) {
    return ease ? ease(progress) : Evaluate(Ease::OutQuad, progress);
}

}  // namespace

void Tweener::Advance(float seconds) {
    // IsActive checks the target's token before TargetActive follows the raw node pointer.
    if (!IsActive() || _paused || !TargetActive()) return;
    GoTo(_elapsed + seconds / pace);
}

void Tweener::GoTo(float elapsed) {
    if (_killed || !TargetAlive()) return;
    _elapsed = elapsed > 0 ? elapsed : 0;
    ApplyAt(_elapsed);
}

void Tweener::ApplyAt(float elapsed) {
    if (elapsed < delay) {
        // Moved back into the delay after it began, the tween shows its start; before that, no
        // start value has been read, so nothing is written.
        if (_begun) Apply(Eased(ease, 0));
        return;
    }
    if (!_begun) {
        _begun = true;
        Begin();
    }
    float local = elapsed - delay;
    bool finite = loops >= 0;
    int loopCount = loops < 1 && finite ? 1 : loops;
    // A Yoyo with an even number of loops ends where it started.
    float endProgress = loopType == LoopType::Yoyo && finite && loopCount % 2 == 0 ? 0.0f : 1.0f;
    // The duration test also guards the division below.
    if (duration <= 0 || (finite && local >= duration * static_cast<float>(loopCount))) {
        if (duration <= 0 && !finite) return;
        Apply(Eased(ease, endProgress));
        FireComplete();
        return;
    }
    int index = static_cast<int>(std::floor(local / duration));
    float progress = (local - static_cast<float>(index) * duration) / duration;
    if (index > _loopIndex && loopType == LoopType::Restart) OnLoopRestart();
    _loopIndex = index;
    // With delay 1, duration 2 and two Yoyo loops, 4.5 seconds gives local 3.5, index 1 and
    // progress 0.75, turned round to 0.25 before easing.
    if (loopType == LoopType::Yoyo && index % 2 == 1) progress = 1 - progress;
    Apply(Eased(ease, progress));
}

void Tweener::FireComplete() {
    if (_completed) return;
    // Set before the callback, so a callback that completes this tween again does not fire it
    // twice.
    _completed = true;
    // A copy: the callback may kill this tween or start others, which go at this one's pace.
    const Pace::Scope scope(pace);
    if (auto callback = onComplete) callback();
}

void Tweener::Complete() {
    if (_completed || _killed || !TargetAlive()) return;
    if (!_begun) {
        _begun = true;
        Begin();
    }
    bool finite = loops >= 0;
    int loopCount = loops < 1 && finite ? 1 : loops;
    float endProgress = loopType == LoopType::Yoyo && finite && loopCount % 2 == 0 ? 0.0f : 1.0f;
    // An endless tween has an infinite total, so its clock goes to the end of the first loop
    // instead.
    _elapsed = finite ? TotalDuration() : delay + duration;
    Apply(Eased(ease, endProgress));
    FireComplete();
}

}  // namespace Engine
