/*
 * Fits the reference canvas to the screen: one comparison of proportions picks the side that sets
 * the scale, and the size, viewport and point conversions follow from it. Nothing is cached, so a
 * new screen size counts from the next call.
 */
#include "engine/display/Canvas.h"

#include <algorithm>

#include "engine/display/Screen.h"

namespace Engine {

namespace {
// Height : width of the screen compared with the reference, without dividing by zero.
bool ScreenIsAtLeastAsTallAsReference() {
    return static_cast<float>(Screen::Height()) * Canvas::ReferenceWidth >=
           static_cast<float>(Screen::Width()) * Canvas::ReferenceHeight;
}
}  // namespace

float Canvas::ScaleFactor() {
    return ScreenIsAtLeastAsTallAsReference() ? static_cast<float>(Screen::Width()) / ReferenceWidth
                                              : static_cast<float>(Screen::Height()) / ReferenceHeight;
}

Vector2 Canvas::Size() {
    const float scale = ScaleFactor();
    // A 1000 x 1000 screen would give a width of 1366 units, capped at 1024.5; PixelViewport makes
    // that 750 pixels with bars of 125.
    if (!ScreenIsAtLeastAsTallAsReference())
        return {std::min(static_cast<float>(Screen::Width()) / scale, ReferenceHeight * MaxAspect),
                ReferenceHeight};
    return {ReferenceWidth, static_cast<float>(Screen::Height()) / scale};
}

Rect Canvas::PixelViewport() {
    float scale = ScaleFactor();
    Vector2 size = Size();
    float width = size.x * scale;
    return {(static_cast<float>(Screen::Width()) - width) * 0.5f, 0, width, size.y * scale};
}

Rect Canvas::SafeArea() {
    const Vector2 size = Size();
    // A canvas 1446 high is 80 beyond the reference, so the share is 0.5 and the margins are 24
    // and 16.
    const float share = std::clamp((size.y - ReferenceHeight) / SafeMarginsFrom, 0.0f, 1.0f);
    const float top = SafeTopMargin * share, bottom = SafeBottomMargin * share;
    return {0, bottom, size.x, size.y - top - bottom};
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPoint) {
    Rect viewport = PixelViewport();
    float scale = ScaleFactor();
    // The viewport's bottom edge becomes y = 0. A point in the left bar gives a negative x, as
    // nothing is clamped.
    return {(screenPoint.x - viewport.x) / scale, (viewport.y + viewport.height - screenPoint.y) / scale};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) {
    Rect viewport = PixelViewport();
    float scale = ScaleFactor();
    return {viewport.x + canvasPoint.x * scale, viewport.y + viewport.height - canvasPoint.y * scale};
}

}  // namespace Engine
