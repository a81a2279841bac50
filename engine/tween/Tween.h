#pragma once

// Tweens: values animated over game time, stepped once per frame in a frame phase of their own.
//
//   Tween::Move(*card, worldTarget, 0.35f);                         // ease OutQuad by default
//   Tween::LocalMove(*chip, {0, 900, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack)
//       .OnComplete([this] { ... });                                // fires exactly once
//   Tween::Rotate(*flare, 360, 5, RotateMode::FullAngle);           // one whole turn
//   Tween::To(*image, [image] { return image->color.a; }, 1.0f, 0.25f,
//             [image](float a) { image->color.a = a; });            // generic, from current value
//   Tweens started on a widget: engine/ui builds fades and colours on Tween::To.
//   TweenHandle h = Tween::Scale(*node, 1.2f, 0.2f).SetLoops(-1, LoopType::Yoyo);  h.Kill();
//   Tween::Kill(*node);              // every running tween whose target is node
//   Tween::Kill(*node, true);        // ... jumping each to its end (completion fires)
//   Tween::KillTag(*node, "pulse");  // just the ones tagged "pulse"
//   Sequence s = Tween::CreateSequence(); s.Append(...).Join(...).AppendInterval(0.5f);
//
// A tween starts on the next frame, reads its start value when its delay is over, dies with its
// target (a Ref-style liveness check: no completion then) and pauses while its target's node is
// inactive. Tweens that end or are killed during the update are removed after the loop.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Object;
class Node;

enum class RotateMode {
    Shortest,   // the target angle is reached the shortest way round (at most 180 degrees)
    FullAngle,  // the angle turns by the whole difference: 0 to 360 is one full turn
};

class Tween {
public:
    // Generic tweens of a value on any object (the target decides life and pausing).
    static TweenHandle To(const Object& target, float from, float to, float duration,
                          std::function<void(float)> setter);
    static TweenHandle To(const Object& target, std::function<float()> getter, float to, float duration,
                          std::function<void(float)> setter);
    static TweenHandle To(const Object& target, Vector2 from, Vector2 to, float duration,
                          std::function<void(Vector2)> setter);
    static TweenHandle To(const Object& target, Vector3 from, Vector3 to, float duration,
                          std::function<void(Vector3)> setter);
    static TweenHandle To(const Object& target, std::function<Vector3()> getter, Vector3 to, float duration,
                          std::function<void(Vector3)> setter);
    static TweenHandle To(const Object& target, Color from, Color to, float duration,
                          std::function<void(Color)> setter);
    static TweenHandle To(const Object& target, std::function<Color()> getter, Color to, float duration,
                          std::function<void(Color)> setter);

    // Node tweens, from the node's value when the tween begins.
    static TweenHandle Move(Node& node, Vector3 worldTarget, float duration);
    static TweenHandle LocalMove(Node& node, Vector3 localTarget, float duration);
    static TweenHandle LocalMoveX(Node& node, float x, float duration);
    static TweenHandle LocalMoveY(Node& node, float y, float duration);
    static TweenHandle Scale(Node& node, Vector3 scale, float duration);
    static TweenHandle Scale(Node& node, float uniformScale, float duration);
    static TweenHandle ScaleX(Node& node, float x, float duration);
    static TweenHandle ScaleY(Node& node, float y, float duration);
    // Local rotation in degrees, counter-clockwise.
    static TweenHandle Rotate(Node& node, float degrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle Size(Node& node, Vector2 size, float duration);

    // Waits, then calls (a timer that dies with its target).
    static TweenHandle DelayedCall(const Object& target, float seconds, std::function<void()> callback);

    static Sequence CreateSequence();

    // Stops every running tween (sequences included) whose target is `target`; with `complete`
    // each jumps to its end first and its completion fires. Returns how many were stopped.
    static int Kill(const Object& target, bool complete = false);
    static int KillTag(const Object& target, std::string_view tag, bool complete = false);
    static int KillTag(std::string_view tag, bool complete = false);
    static bool IsTweening(const Object& target);
    static int RunningCount();

    // Advances every tween (its frame phase calls it with the frame's game seconds).
    static void Step(float seconds);
    // Drops every tween without completing (tests, shutdown).
    static void Clear();

    // Starts stepping a tween built by hand (a Tweener subclass); the factories above use it.
    static TweenHandle Run(std::shared_ptr<Tweener> tween);
    // Stops stepping a tween without ending it: a sequence takes it over as one of its steps.
    static void Detach(Tweener& tween);
};

}  // namespace Engine
