#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace Engine {

// The tweener behind Sequence: a timeline of steps, each placed at a start time. Its eased
// progress is turned back into a time on the timeline, and every step is put at that time.
class SequenceTweener final : public Tweener {
public:
    struct Step {
        float start = 0;
        std::shared_ptr<Tweener> tween;  // or
        std::function<void()> callback;
        bool fired = false;
    };
    // Returns where the step ends.
    float Insert(float at, std::shared_ptr<Tweener> tween);
    void InsertCallback(float at, std::function<void()> callback);
    float LastStart() const { return _lastStart; }
    void Extend(float end);

protected:
    void Apply(float easedProgress) override;
    void OnLoopRestart() override;

private:
    std::vector<Step> _steps;
    float _lastStart = 0;
    float _time = 0;
};

// A list of steps: Append places a tween after everything so far, Join runs it together with
// the last appended one, Insert at a fixed time, AppendInterval waits, AppendCallback calls.
//
//     Tween::CreateSequence()
//         .Append(Tween::To(image, ..., 0.3f, 1.5f, ...))
//         .Append(Tween::To(image, ..., 1.0f, 1.5f, ...))
//         .SetLoops(-1);
//
// A sequence is linear by default (its steps keep their own easing). It takes the target of
// its first step unless SetTarget says otherwise, so it dies with that target and Kill(target)
// stops it. Steps must not loop forever (such a step runs once).
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTweener> sequence);

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    std::weak_ptr<SequenceTweener> _sequence;
};

}  // namespace Engine
