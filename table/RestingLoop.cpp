#include "table/RestingLoop.h"

#include <cmath>
#include <utility>

#include "engine/tween/Tweener.h"

RestingLoop::RestingLoop(std::function<Engine::TweenHandle()> make, int loops)
    : _make(std::move(make)), _loops(loops) {}

Engine::TweenHandle& RestingLoop::Start() {
    _tween = _make();
    _tween.SetLoops(_loops, Engine::LoopType::Restart);
    return _tween;
}

// The loop count of the running tween is raised rather than the tween restarted, so that its
// clock, and with it every frame drawn meanwhile, stays what it would have been.
void RestingLoop::Wake() {
    const std::shared_ptr<Engine::Tweener> tween = _tween.Get();
    if (!tween || !tween->IsActive()) {
        Start();
        return;
    }
    const float played = tween->Elapsed() - tween->delay;
    const int current =
        played > 0 && tween->duration > 0 ? static_cast<int>(std::floor(played / tween->duration)) : 0;
    tween->loops = current + _loops;
}
