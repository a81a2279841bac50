/*
 * Builds tweens from a getter that reads the widget's current value and a setter that writes each
 * step back.
 */
#include "engine/ui/Tweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* target = &graphic;
    // The lambdas hold a raw pointer, so the widget is also passed as the tween's target to tie
    // their lifetimes.
    return Tween::To(
        graphic, [target] { return target->color.a; }, alpha, duration,
        [target](float a) { target->color.a = a; });
}

TweenHandle Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* target = &group;
    return Tween::To(
        group, [target] { return target->alpha; }, alpha, duration, [target](float a) { target->alpha = a; });
}

TweenHandle Tweens::ToColor(Graphic& graphic, Color color, float duration) {
    Graphic* target = &graphic;
    return Tween::To(
        graphic, [target] { return target->color; }, color, duration,
        [target](Color c) { target->color = c; });
}

}  // namespace Engine
