/*
 * Passes chained settings and stop or pause calls on to a tween it holds only weakly. Each call
 * first locks the pointer, which keeps the tween alive for the length of that call and makes the
 * call do nothing once the tween is freed.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRunner.h"

namespace Engine {

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = _tween.lock()) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = _tween.lock()) t->ease = [ease](float p) { return Evaluate(ease, p); };
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseFunction ease) {
    if (auto t = _tween.lock()) t->ease = std::move(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = _tween.lock()) {
        // Any negative count becomes -1, so -5 also means forever; 0 is kept and plays as one
        // loop.
        t->loops = loops < 0 ? -1 : loops;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTag(std::string tag) {
    if (auto t = _tween.lock()) t->tag = std::move(tag);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto t = _tween.lock()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
    if (auto t = _tween.lock()) t->SetTarget(&target);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // Held for the whole method, since the completion callback or Drop can release the runner's
    // reference.
    auto t = _tween.lock();
    if (!t) return;
    // Complete comes before Kill, because a killed tween refuses to complete.
    if (complete) t->Complete();
    t->Kill();
    TweenRunner::Instance().Drop(*t);
}

void TweenHandle::Pause() {
    if (auto t = _tween.lock()) t->SetPaused(true);
}

void TweenHandle::Play() {
    if (auto t = _tween.lock()) t->SetPaused(false);
}

bool TweenHandle::IsActive() const {
    auto t = _tween.lock();
    return t && t->IsActive();
}

}  // namespace Engine
