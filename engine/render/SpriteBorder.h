#pragma once

namespace Engine {

// Nine-slice insets of a sprite, in its native units. Corners keep their size, edges stretch
// one way and the middle both ways. All zero: the sprite stretches as a whole.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

}  // namespace Engine
