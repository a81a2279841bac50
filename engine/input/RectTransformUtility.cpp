/*
 * Converts points by going through canvas units: Canvas maps between screen and canvas, and the
 * node's own transform maps between canvas and local space. The hit test builds on the local
 * conversion.
 */
#include "engine/input/RectTransformUtility.h"

#include <cmath>

#include "engine/display/Canvas.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {
// Near-zero scales count as zero too, because inverting them would blow the coordinates up. Only x
// and y matter for a flat rectangle.
bool Invertible(const Node& node) {
    Vector3 scale = node.LossyScale();
    return std::abs(scale.x) > 1e-6f && std::abs(scale.y) > 1e-6f;
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Node& node, Vector2 screenPoint,
                                                              Vector2& local) {
    if (!Invertible(node)) return false;
    local = node.WorldToLocal(Canvas::ScreenToCanvasPoint(screenPoint));
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const Node& node, Vector2 screenPoint,
                                                              Vector3& world) {
    Vector2 canvas = Canvas::ScreenToCanvasPoint(screenPoint);
    // Only the depth comes from the node.
    world = {canvas.x, canvas.y, node.Position().z};
    return true;
}

// A node with no usable scale contains no point.
bool RectTransformUtility::RectangleContainsScreenPoint(const Node& node, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(node, screenPoint, local) && node.LocalRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 world) {
    return Canvas::CanvasToScreenPoint({world.x, world.y});
}

// Uses the rectangle's middle, not the pivot: x -10 with width 40 gives local x 10.
Vector2 RectTransformUtility::ScreenCenterOf(const Node& node) {
    Rect rect = node.LocalRect();
    return Canvas::CanvasToScreenPoint(
        node.LocalToWorld({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}));
}

}  // namespace Engine
