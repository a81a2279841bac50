#pragma once

namespace Engine {
class Node;
}

// The rule by which screens shrink their controls on tall, narrow displays: a screen at
// least twice as tall as it is wide gets the smaller scales.
struct ScreenScale {
    float large = 1.0f;
    float small = 0.8f;

    // From a screen size in pixels (the integer quotient of height by width decides).
    static ScreenScale ForScreen(int width, int height);
    // For the screen the game is drawn on now.
    static ScreenScale Current();
    // Sets the node's local scale to `scale` on all three axes.
    static void Apply(Engine::Node* node, float scale);
};
