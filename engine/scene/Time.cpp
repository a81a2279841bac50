/*
 * Advances the frame clocks from one real delta, applying the time scale to the game-time pair
 * alone.
 */
#include "engine/scene/Time.h"

namespace Engine {

void Time::BeginFrame(float realDeltaSeconds, bool suspended) {
    ++_frameCount;
    // A negative or NaN delta fails the comparison and counts as 0.
    float real = realDeltaSeconds > 0 && !suspended ? realDeltaSeconds : 0;
    _unscaledDeltaTime = real;
    _deltaTime = real * _timeScale;
    _timeSinceStart += _deltaTime;
    _unscaledTimeSinceStart += real;
}

void Time::Reset() {
    _deltaTime = 0;
    _unscaledDeltaTime = 0;
    _timeSinceStart = 0;
    _unscaledTimeSinceStart = 0;
    _frameCount = 0;
    _timeScale = 1;
}

}  // namespace Engine
