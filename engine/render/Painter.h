#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Placement.h"
#include "engine/render/SpriteBorder.h"
#include "engine/render/TextStyle.h"

namespace Engine {

class Sprite;

// What graphics draw with, in canvas units. Whoever walks what is to be drawn sets the opacity
// and the clipping around each piece; the painter only puts pixels on the screen.
class Painter {
public:
    virtual ~Painter() = default;

    // The opacity of the groups around what is drawn next, multiplied into every colour's alpha.
    virtual void SetOpacity(float alpha) = 0;
    // The sprite stretched over the rectangle (nine slices when `border` is not zero), tinted
    // by `color`. A null sprite draws a solid rectangle of `color`.
    virtual void DrawSprite(const Placement& placement, const Sprite* sprite, Color color,
                            SpriteBorder border) = 0;
    virtual void DrawText(const Placement& placement, std::string_view text, const TextStyle& style,
                          Color color) = 0;
    // Clips what is drawn next to the rectangle's screen-aligned bounds, inside the clip already
    // set. False when nothing of it would show; nothing is pushed then.
    virtual bool PushClip(const Placement& placement) = 0;
    virtual void PopClip() = 0;
};

}  // namespace Engine
