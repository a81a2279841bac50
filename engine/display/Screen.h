#pragma once

namespace Engine {

// The size of the drawing surface in pixels: the window's drawable area, or the headless
// frame. Set by the running backend; game code reads it (for example to pick a UI scale).
class Screen {
public:
    static int Width();
    static int Height();
    // Called by the backend when the surface is created or resized.
    static void SetSize(int width, int height);
};

}  // namespace Engine
