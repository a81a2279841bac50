#pragma once

#include <functional>
#include <string_view>

namespace Engine {

// The usual easing curves; each maps progress 0..1 to eased progress (0 -> 0, 1 -> 1; the Back
// and Elastic curves overshoot in between). `OutQuad` is the default of every tween.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Any callable of progress can serve as a curve.
using EaseFunction = std::function<float(float progress)>;

float Evaluate(Ease ease, float progress);
// The curve by name ("OutBack"), for authored values; false when the name is unknown.
bool ParseEase(std::string_view name, Ease& ease);
// The name ParseEase reads back.
std::string_view EaseName(Ease ease);

}  // namespace Engine
