#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Node;

// Conversions between screen pixels (origin top-left, y down), canvas (world) units and a
// node's own rectangle space, for the screen as it is now.
class RectTransformUtility {
public:
    // The point in `node`'s local space (pivot at the origin). False only when the node's
    // transform cannot be inverted (a zero scale); `local` is untouched then.
    static bool ScreenPointToLocalPointInRectangle(const Node& node, Vector2 screenPoint, Vector2& local);
    // The canvas point under a screen point, on the plane of `node`'s rectangle.
    static bool ScreenPointToWorldPointInRectangle(const Node& node, Vector2 screenPoint, Vector3& world);
    static bool RectangleContainsScreenPoint(const Node& node, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 world);
    // The screen point at the centre of a node's rectangle.
    static Vector2 ScreenCenterOf(const Node& node);
};

}  // namespace Engine
