#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// The portrait reference canvas every UI node is laid out on, scaled to the screen.
//
// The canvas is always 768 units wide. On a screen taller than 768:1366 it grows in height
// (tall phones show more above and below); on a wider screen it is 1366 high and centred,
// with black bars left and right.
//
// Coordinates: screen points are pixels with the origin at the top-left corner, y down (as
// the window reports them). Canvas points are canvas units with the origin at the canvas's
// bottom-left corner, y up; they are the nodes' world coordinates.
class Canvas {
public:
    static constexpr float ReferenceWidth = 768;
    static constexpr float ReferenceHeight = 1366;

    // The canvas size in units for the current screen.
    static Vector2 Size();
    // Pixels per canvas unit.
    static float ScaleFactor();
    // The screen area the canvas covers, in pixels (x, y of its top-left corner, width, height).
    static Rect PixelViewport();

    static Vector2 ScreenToCanvasPoint(Vector2 screenPoint);
    static Vector2 CanvasToScreenPoint(Vector2 canvasPoint);
};

}  // namespace Engine
