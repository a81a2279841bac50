#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

// A looping attention animation (a pulse, a turning sparkle) that plays a few loops after each
// wake and then rests at the end of a loop, which is its resting look: an untouched screen then
// has nothing moving and stops drawing. A wake while it plays lets it run on without a jump.
class RestingLoop {
public:
    // `make` starts one loop of the animation, from the look it rests at.
    RestingLoop(std::function<Engine::TweenHandle()> make, int loops);

    // Plays the first loops; the handle takes a delay before the first one.
    Engine::TweenHandle& Start();
    // Plays `loops` more loops from the one now playing, or starts again from rest.
    void Wake();
    bool IsPlaying() const { return _tween.IsActive(); }

private:
    std::function<Engine::TweenHandle()> _make;
    int _loops;
    Engine::TweenHandle _tween;
};
