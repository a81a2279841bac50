#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/tween/Tweener.h"

namespace Engine {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Interpolates a value between two ends and hands it to a setter; the value knows nothing of
// the object it ends up on. The start is either fixed or read by `startGetter` when the tween
// begins (after its delay), so "fade to 1" starts from whatever the alpha is by then.
template <class T>
class ValueTweener final : public Tweener {
public:
    T from{};
    T to{};
    std::function<T()> startGetter;
    // Adjusts the end once the start is known (the shortest way round for rotations).
    std::function<T(T start, T end)> endResolver;
    std::function<void(T)> setter;

protected:
    void Begin() override {
        if (startGetter) from = startGetter();
        if (endResolver) to = endResolver(from, to);
    }
    void Apply(float easedProgress) override {
        if (setter) setter(Lerp(from, to, easedProgress));
    }
};

}  // namespace Engine
