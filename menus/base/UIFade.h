#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

// Opacity tweens of the widgets the screens fade: a graphic's colour alpha (its red, green and
// blue are kept) and a group's common opacity. Each tween's target is the widget itself, so
// Tween::Kill(widget) stops it.
struct UIFade {
    static Engine::TweenHandle Fade(Engine::Graphic& graphic, float alpha, float duration) {
        Engine::Graphic* target = &graphic;
        return Engine::Tween::To(
            graphic, [target] { return target->color.a; }, alpha, duration,
            [target](float value) { target->color.a = value; });
    }
    static Engine::TweenHandle Fade(Engine::CanvasGroup& group, float alpha, float duration) {
        Engine::CanvasGroup* target = &group;
        return Engine::Tween::To(
            group, [target] { return target->alpha; }, alpha, duration,
            [target](float value) { target->alpha = value; });
    }
};
