#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class Node;

enum class LoopType {
    Restart,  // each loop starts again from the beginning
    Yoyo,     // every other loop runs backwards
};

// One running animation, with two clocks: it is stepped in seconds, and it computes its state
// from a normalised progress 0..1 of the current loop. Delay, loops and easing only remap time
// and progress; a subclass just writes the value for an eased progress (`Apply`).
//
// The delay runs once, before the first loop. Loops: 1 by default, -1 forever. A tween ends
// (without completing) when its target object is gone, and does not advance while the node of
// its target is inactive in the hierarchy.
class Tweener {
public:
    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    virtual ~Tweener() = default;

    // Set-up (through TweenHandle).
    float duration = 0;  // seconds of one loop
    float delay = 0;     // seconds before the first loop
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    EaseFunction ease;  // empty: OutQuad
    std::string tag;
    std::function<void()> onComplete;
    // The factor on this tween's seconds (see Pace), taken where it starts.
    float pace = 1;

    // The object this tween animates (nullptr: none, it never dies of its target).
    void SetTarget(const Object* target);
    const Object* Target() const { return _target; }
    // The target's Object::Id (0: none); it stays after the target is gone.
    std::uint64_t TargetId() const { return _targetId; }
    bool TargetAlive() const;
    // The target's node (the node itself, or a component's node) is active in the hierarchy.
    bool TargetActive() const;

    // Seconds of delay plus every loop; infinite for endless loops.
    float TotalDuration() const;
    // Advances this tween's clock by `seconds` and applies the new state.
    void Advance(float seconds);
    // Puts the tween at `elapsed` seconds since it was created (delay included), as a sequence
    // does with its steps. Completion fires when the end is reached going forwards.
    void GoTo(float elapsed);
    // Jumps to the end state and fires completion (once). Endless tweens go to the end of a loop.
    void Complete();
    // Stops without completing; the tween is dropped after the current update.
    void Kill() { _killed = true; }

    bool IsKilled() const { return _killed; }
    bool IsComplete() const { return _completed; }
    // Still to be stepped: not killed, not complete, target alive.
    bool IsActive() const { return !_killed && !_completed && TargetAlive(); }
    float Elapsed() const { return _elapsed; }

    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

protected:
    // Reads start values when the first loop begins (after the delay).
    virtual void Begin() {}
    // Writes the state for an eased progress of the current loop.
    virtual void Apply(float easedProgress) = 0;
    // A Restart loop begins again (the sequence rewinds its steps).
    virtual void OnLoopRestart() {}

private:
    friend class SequenceTweener;
    friend class TweenRunner;
    void ApplyAt(float elapsed);
    void FireComplete();

    const Object* _target = nullptr;
    std::uint64_t _targetId = 0;
    std::weak_ptr<const void> _targetAlive;
    const Node* _targetNode = nullptr;
    float _elapsed = 0;
    int _loopIndex = 0;
    bool _begun = false;
    bool _completed = false;
    bool _killed = false;
    bool _paused = false;
    // Kept by TweenRunner while the tween is in one of its lists: which one, and where.
    bool _scheduled = false;
    bool _later = false;
    std::size_t _slot = 0;
};

}  // namespace Engine
