#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Node;

// One finger (or the mouse) as the pointer handlers see it.
struct PointerEventData {
    Vector2 position;                       // screen pixels, origin top-left, y down
    Vector2 canvasPosition;                 // the same point in canvas (world) units
    Vector2 delta;                          // screen pixels moved since the previous event
    Vector2 pressPosition;                  // screen pixels where the press began
    Node* pointerPress = nullptr;           // the node whose handler took the press
    Node* pointerDrag = nullptr;            // the node whose handler takes the drag
    Node* pointerCurrentRaycast = nullptr;  // the top-most hit under the pointer now
    bool dragging = false;
    // Cleared when the press turned into a drag: its release is no click.
    bool eligibleForClick = false;
};

}  // namespace Engine
