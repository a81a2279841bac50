#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// The portrait reference canvas every UI node is laid out on, scaled to the screen.
//
// On a screen taller than 768:1366 the canvas is 768 units wide and grows in height (tall phones
// show more felt between the top and the bottom of a screen). On a wider screen it is 1366 high
// and grows in width up to MaxAspect, a tablet held upright; only a screen wider still gets black
// bars left and right, with the canvas centred between them.
//
// Coordinates: screen points are pixels with the origin at the top-left corner, y down (as
// the window reports them). Canvas points are canvas units with the origin at the canvas's
// bottom-left corner, y up; they are the nodes' world coordinates.
class Canvas {
public:
    static constexpr float ReferenceWidth = 768;
    static constexpr float ReferenceHeight = 1366;
    // Width : height of the widest canvas: 3:4, so that a 4:3 tablet fills its screen.
    static constexpr float MaxAspect = 3.0f / 4.0f;

    // What a phone's notch or camera takes at the top and its home bar at the bottom, in canvas
    // units. A screen no taller than the reference has neither, so these margins grow with the
    // height the canvas has beyond the reference and reach their full size at SafeMarginsFrom.
    static constexpr float SafeTopMargin = 48;
    static constexpr float SafeBottomMargin = 32;
    static constexpr float SafeMarginsFrom = 160;  // canvas units beyond ReferenceHeight

    // The canvas size in units for the current screen.
    static Vector2 Size();
    // Pixels per canvas unit.
    static float ScaleFactor();
    // The screen area the canvas covers, in pixels (x, y of its top-left corner, width, height).
    static Rect PixelViewport();
    // The part of the canvas clear of the notch and the home bar, in canvas units (x, y of its
    // bottom-left corner, width, height): what a screen's controls keep inside.
    static Rect SafeArea();

    static Vector2 ScreenToCanvasPoint(Vector2 screenPoint);
    static Vector2 CanvasToScreenPoint(Vector2 canvasPoint);
};

}  // namespace Engine
