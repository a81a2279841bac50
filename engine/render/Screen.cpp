#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {
int _width = 1080;
int _height = 1920;
}  // namespace

int Screen::Width() {
    return _width;
}
int Screen::Height() {
    return _height;
}

void Screen::SetSize(int width, int height) {
    // A minimised window reports 0 x 0; keep the maths defined.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    Vector2 canvas = Canvas::Size();
    Node::SetCanvasRect({0, 0, canvas.x, canvas.y});
}

}  // namespace Engine
