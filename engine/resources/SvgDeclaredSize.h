#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace Engine {

// The size an SVG document declares on its root element, in user units, as the SVG decoder
// sizes its natural raster: the width and height attributes, else the view box's; a fraction
// rounds up to a whole pixel. Read without rasterising anything.
//
// Only plain numbers (optionally in "px") are understood. Any other unit, a percentage, or a
// document that declares nothing gives none: the caller then learns the size from the decoder.
std::optional<Vector2> SvgDeclaredSize(std::string_view document);

// A length as the root's width or height: a positive number, optionally in "px", spaces around
// it allowed; none for anything else.
std::optional<float> SvgLength(std::string_view text);

}  // namespace Engine
