#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;
struct Placement;

// Anything drawn in its node's rectangle: images and labels. A graphic with
// `raycastTarget` set is what pointer input hits.
class Graphic : public Component, public IRaycastTarget {
public:
    Color color;  // tint, with alpha
    bool raycastTarget = true;
    // Multiplied into `color` when drawn; buttons and toggles show their state with it, so
    // the authored colour stays untouched.
    Color stateTint;

    // Draws in the rectangle of `placement`, its node's.
    virtual void Render(Painter& painter, const Placement& placement) const = 0;
    bool IsRaycastTarget() const override { return raycastTarget; }
    void BindReferences(SceneReferences& references) override;

protected:
    Color DrawColor() const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    }
};

}  // namespace Engine
