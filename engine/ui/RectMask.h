#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

// Clips its node's subtree to the node's rectangle (its screen-aligned bounds when rotated),
// for drawing and for pointer hits alike. Scroll views put one on their viewport.
class RectMask final : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace Engine
