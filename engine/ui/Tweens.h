#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Graphic;
class CanvasGroup;

// Widget tweens: opacity and colour of images and labels, opacity of groups. Each animates
// from the value the widget has when the tween begins, and its target is the widget itself
// (so it dies with it, and Tween::Kill(widget) stops it).
class Tweens {
public:
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    // Red, green, blue and alpha together.
    static TweenHandle ToColor(Graphic& graphic, Color color, float duration);
};

}  // namespace Engine
