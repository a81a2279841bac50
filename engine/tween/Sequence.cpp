/*
 * Plays a list of tweens and callbacks as one tween. The builder calls on Sequence place steps on
 * the timeline and lengthen it; Apply then puts the steps at the current time, forwards or
 * backwards according to the time it saw last, and OnLoopRestart rewinds them for another loop.
 * Steps are visited in the order they were inserted, not by start time, and that order decides who
 * writes a shared property last.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {

void Linear(Tweener& t) {
    t.ease = [](float p) { return p; };
}

}  // namespace

float SequenceTweener::Insert(float at, std::shared_ptr<Tweener> tween) {
    if (tween->loops < 0) {
        Log::Warning("A tween looping forever cannot be a step of a sequence; it runs once");
        tween->loops = 1;
    }
    // Read before the next line moves the pointer away.
    float end = at + tween->TotalDuration();
    _steps.push_back({at, std::move(tween), {}, false});
    // A short step joined to a longer one must not shorten the timeline: one ending at 0.5 leaves
    // a duration of 2 as it is.
    duration = std::max(duration, end);
    // Callbacks and intervals leave this alone, so a Join after them still lines up with the last
    // tween.
    _lastStart = at;
    return end;
}

void SequenceTweener::InsertCallback(float at, std::function<void()> callback) {
    _steps.push_back({at, nullptr, std::move(callback), false});
    duration = std::max(duration, at);
}

void SequenceTweener::Extend(float end) {
    duration = std::max(duration, end);
}

void SequenceTweener::Apply(float easedProgress) {
    float t = easedProgress * duration;
    // Equal times count as forwards, so steps and callbacks placed at 0 get their turn on a first
    // call at time 0.
    if (t >= _time) {
        // Forwards, in order: a later step that starts where an earlier one ends reads the
        // earlier one's end value as its start.
        for (std::size_t i = 0; i < _steps.size(); ++i) {
            Step& step = _steps[i];
            if (t < step.start) continue;
            if (step.tween) {
                if (!step.tween->IsComplete()) step.tween->GoTo(t - step.start);
            } else if (!step.fired) {
                step.fired = true;
                // A copy: the callback may kill this sequence.
                if (auto callback = step.callback) callback();
            }
        }
    } else {
        // Backwards (Yoyo), in reverse: earlier steps get the last word on shared properties.
        for (std::size_t i = _steps.size(); i-- > 0;) {
            Step& step = _steps[i];
            if (step.tween) {
                // A step that never began has changed nothing that would need undoing.
                if (!step.tween->_begun) continue;
                float local = std::max(0.0f, t - step.start);
                // The forward pass skips completed steps, so one re-entered from its end must be
                // reopened to play again.
                if (local < step.tween->TotalDuration()) step.tween->_completed = false;
                step.tween->GoTo(local);
            } else if (t < step.start) {
                // Callbacks do not run on the way back; passing one only arms it for the next
                // forward pass.
                step.fired = false;
            }
        }
    }
    _time = t;
}

void SequenceTweener::OnLoopRestart() {
    // In reverse, so the earliest step writes last: after x went 0 to 5 and then 5 to 9, the
    // rewind writes 5, then 0.
    for (std::size_t i = _steps.size(); i-- > 0;) {
        Step& step = _steps[i];
        step.fired = false;
        if (!step.tween || !step.tween->_begun) continue;
        step.tween->_completed = false;
        step.tween->GoTo(0);
    }
    // Otherwise the next loop's small times would look like a move backwards.
    _time = 0;
}

Sequence::Sequence(std::shared_ptr<SequenceTweener> sequence) : TweenHandle(sequence), _sequence(sequence) {
    // With the default OutQuad, half of the progress would already stand at 75% of the timeline.
    Linear(*sequence);
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    auto sequence = _sequence.lock();
    auto step = tween.Get();
    // An expired handle on either side, or a sequence added to itself, leaves the timeline
    // unchanged.
    if (!sequence || !step || step.get() == sequence.get()) return *this;
    // The runner must let go of the step, or it would be advanced both there and by the sequence.
    // `step` keeps it alive meanwhile.
    Tween::Detach(*step);
    if (!sequence->Target() && step->Target()) sequence->SetTarget(step->Target());
    sequence->Insert(at, std::move(step));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    auto sequence = _sequence.lock();
    return sequence ? Insert(sequence->duration, tween) : *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    auto sequence = _sequence.lock();
    return sequence ? Insert(sequence->LastStart(), tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Extend only ever lengthens, so a negative interval does nothing.
    if (auto sequence = _sequence.lock()) sequence->Extend(sequence->duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = _sequence.lock()) sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

}  // namespace Engine
