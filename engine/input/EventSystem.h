#pragma once

#include <cstdint>
#include <functional>

#include "engine/input/PointerEventData.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Object.h"

namespace Engine {

class Node;

// Routes the one pointer (mouse or finger) to the pointer handlers of the nodes it touches.
//
// The top-most target is found by walking the draw order's passes backwards, so what is drawn
// on top takes the touch. A press goes to the top-most raycast target under the pointer and up to the nearest
// down handler; the press's owner is that node (or, without one, the nearest click handler).
// Once the pointer moves `DragThresholdPixels` from where it was pressed and a drag handler
// lies above the hit, the press becomes a drag: begin-drag, then drag on every move,
// end-drag on release; a drag's release is never a click. If the drag handler is another
// node than the press's owner, that owner gets its pointer-up when the drag begins.
// Otherwise the release sends pointer-up to the press's owner and, if the release is over
// the same click handler, a click.
// Each call routes inside a hook scope, as every other callback runs: a handler may destroy its
// own node, its parent or the next handler's node, and they go when the routing ends.
class EventSystem {
public:
    static constexpr float DragThresholdPixels = 10;

    // `build` fills a cleared draw order with the trees to search, as the renderer draws them.
    explicit EventSystem(std::function<void(DrawOrder&)> build);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Screen pixels, origin top-left.
    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);

    // The top-most node with a raycast target under a screen point, or nullptr.
    Node* Raycast(Vector2 screenPoint) const;
    // The top-most active raycast target whose rectangle (as drawn: rotated and scaled) meets
    // the circle, in canvas units, or nullptr. Filters are not asked: they judge screen points.
    Node* OverlapCircle(Vector2 canvasCentre, float radius) const;
    // The node a tap at a screen point would click: the nearest click handler at or above the
    // top-most raycast target there, or nullptr.
    Node* ClickTargetAt(Vector2 screenPoint) const;
    // Whether the pointer's last known position is over a raycast target.
    bool IsPointerOverUI() const;
    bool IsPointerPressed() const { return _pressed; }
    // Presses routed so far: a screen that wakes on any touch compares it between frames,
    // which sees a press released within the same frame too.
    std::uint64_t Presses() const { return _presses; }

    // The event system of the running application (nullptr when none).
    static EventSystem* Current();

private:
    void Track(Vector2 screenPoint);
    void BeginDragIfFar();

    std::function<void(DrawOrder&)> _build;
    mutable DrawOrder _order;  // rebuilt by every raycast; kept to keep its memory
    PointerEventData _data;
    bool _pressed = false;
    std::uint64_t _presses = 0;
    bool _known = false;  // the pointer has reported a position
    Ref<Node> _press;
    Ref<Node> _drag;
    EventSystem* _previousCurrent;
};

}  // namespace Engine
