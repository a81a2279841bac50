#include "engine/ui/CoverCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Canvas.h"
#include "engine/render/Placement.h"

namespace Engine {

namespace {
// As the renderer puts them on pixels: an upright rectangle's corners are rounded to whole
// pixels, and the viewport's clip is its rounded corner and rounded size.
bool CoversViewport(const Placement& placement) {
    // Only an upright rectangle: a turned one leaves corners of the screen out.
    if (placement.axisX.y != 0 || placement.axisY.x != 0) return false;
    const Rect& rect = placement.rect;
    const Vector2 one =
        Canvas::CanvasToScreenPoint(placement.origin + placement.axisX * rect.x + placement.axisY * rect.y);
    const Vector2 other =
        Canvas::CanvasToScreenPoint(placement.origin + placement.axisX * (rect.x + rect.width) +
                                    placement.axisY * (rect.y + rect.height));
    const Rect viewport = Canvas::PixelViewport();
    const long left = std::lround(viewport.x);
    const long top = std::lround(viewport.y);
    return std::lround(std::min(one.x, other.x)) <= left && std::lround(std::min(one.y, other.y)) <= top &&
           std::lround(std::max(one.x, other.x)) >= left + std::lround(viewport.width) &&
           std::lround(std::max(one.y, other.y)) >= top + std::lround(viewport.height);
}
}  // namespace

void CoverCheck::Begin(float alpha) {
    _opacity = alpha;
    _clips = 0;
    _covered = false;
}

void CoverCheck::SetOpacity(float alpha) {
    _opacity = alpha;
}

void CoverCheck::DrawSprite(const Placement& placement, const Sprite* sprite, Color color, SpriteBorder) {
    if (!sprite && _clips == 0 && color.a * _opacity >= 1 && CoversViewport(placement)) _covered = true;
}

void CoverCheck::DrawText(const Placement&, std::string_view, const TextStyle&, Color) {}

bool CoverCheck::PushClip(const Placement&) {
    ++_clips;
    return true;
}

void CoverCheck::PopClip() {
    --_clips;
}

}  // namespace Engine
