#include "engine/display/Canvas.h"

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
    if (!ScreenIsAtLeastAsTallAsReference()) return {ReferenceWidth, ReferenceHeight};
    return {ReferenceWidth, static_cast<float>(Screen::Height()) / ScaleFactor()};
}

Rect Canvas::PixelViewport() {
    float scale = ScaleFactor();
    Vector2 size = Size();
    float width = size.x * scale;
    return {(static_cast<float>(Screen::Width()) - width) * 0.5f, 0, width, size.y * scale};
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPoint) {
    Rect viewport = PixelViewport();
    float scale = ScaleFactor();
    return {(screenPoint.x - viewport.x) / scale, (viewport.y + viewport.height - screenPoint.y) / scale};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) {
    Rect viewport = PixelViewport();
    float scale = ScaleFactor();
    return {viewport.x + canvasPoint.x * scale, viewport.y + viewport.height - canvasPoint.y * scale};
}

}  // namespace Engine
