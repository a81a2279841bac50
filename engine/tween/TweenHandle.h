#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace Engine {

// A handle to a running tween: set-up calls chain, and a kept handle can stop it later.
// Once the tween has ended (completed, killed, target gone) the handle reads as inactive and
// every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tweener> tween) : _tween(std::move(tween)) {}

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(EaseFunction ease);
    // -1: forever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetTag(std::string tag);
    // Called once, when the tween reaches its end (or is completed by Kill(target, true)).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Ties the tween's life and pausing to another object than the one it animates.
    TweenHandle& SetTarget(const Object& target);

    void Kill(bool complete = false);
    void Pause();
    void Play();
    bool IsActive() const;

    std::shared_ptr<Tweener> Get() const { return _tween.lock(); }

private:
    std::weak_ptr<Tweener> _tween;
};

}  // namespace Engine
