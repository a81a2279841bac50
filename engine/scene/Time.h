#pragma once

namespace Engine {

// Game time, read once per frame by FrameLoop::Tick so every component, tween and routine
// of a frame sees the same clock. Game seconds are real seconds times `TimeScale`; they stand
// still while the application is suspended.
class Time {
public:
    // Game seconds of the current frame (0 while suspended).
    static float DeltaTime() { return _deltaTime; }
    // Game seconds since the first frame.
    static double TimeSinceStart() { return _timeSinceStart; }
    // Real seconds of the current frame, unscaled (still 0 while suspended).
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    // Real seconds since the first frame, unscaled: what a gesture's duration is measured in,
    // whatever the time scale.
    static double UnscaledTimeSinceStart() { return _unscaledTimeSinceStart; }
    // Frames run so far; the first frame is 1.
    static long long FrameCount() { return _frameCount; }

    static float TimeScale() { return _timeScale; }
    // Negative scales are taken as 0.
    static void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    // Starts the next frame: the one place where the game clock moves.
    static void BeginFrame(float realDeltaSeconds, bool suspended);
    // Back to the first frame's clock (tests, a new session).
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _timeSinceStart = 0;
    static inline double _unscaledTimeSinceStart = 0;
    static inline long long _frameCount = 0;
    static inline float _timeScale = 1;
};

}  // namespace Engine
