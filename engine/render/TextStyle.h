#pragma once

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a label sets its text inside its rectangle.
struct TextStyle {
    float fontSize = 32;  // canvas units
    bool bold = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = true;          // break lines at the rectangle's width
    float lineSpacing = 1.0f;  // multiple of the font's line height
    // Tab stops every this many widths of a space.
    static constexpr float TabSpaces = 4;
};

}  // namespace Engine
