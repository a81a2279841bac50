#pragma once

// The host's side of the game: one frame at a time, suspension, and the notifications it
// delivers between frames.
//
//   FrameLoop::Tick(1.0f / 60);   // the host runs one frame
//   FrameLoop::Reset();           // a fresh start for each test
//
// A frame (Tick): pending Starts, Update of active enabled components in tree order, their
// LateUpdate in the same order, then the phases the layers above add (tweens, then routines),
// then the end-of-frame destroys and scene loads. A layer adds its phase once, when it first has something to step.

#include <functional>

#include "engine/core/Key.h"

namespace Engine {

class FrameLoop {
public:
    struct Phase {
        int order = 0;                                 // lower runs earlier in the frame; one phase per order
        std::function<void(float deltaSeconds)> step;  // game seconds of the frame
        std::function<void()> clear;                   // forgets everything for a fresh start
    };
    static void AddPhase(Phase phase);

    // One frame. Does nothing but count real time while the application is suspended.
    static void Tick(float deltaSeconds);

    // Host notifications: delivered at once to every active, enabled component.
    static void SendApplicationFocus(bool hasFocus);
    static void SendBackKey();
    static void SendKeyDown(Key key);
    // The host says the application is suspended (in the background): no frames run and game
    // time stands still until it resumes.
    static void SetApplicationSuspended(bool suspended);
    static bool ApplicationSuspended();
    // The game asks to close the application (the player said yes to quitting); the host ends
    // after the current frame, as if its window had been closed.
    static void RequestQuit();
    static bool QuitRequested();

    // Destroys every scene, the kept nodes too, and forgets listeners, what the phases hold
    // (tweens, routines) and the clock: a fresh start for each test.
    static void Reset();
};

}  // namespace Engine
