#include "engine/display/Screen.h"

#include <algorithm>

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
}

}  // namespace Engine
