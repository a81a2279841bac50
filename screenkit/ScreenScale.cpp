#include "screenkit/ScreenScale.h"

#include "engine/display/Screen.h"
#include "engine/scene/Node.h"

ScreenScale ScreenScale::ForScreen(int width, int height) {
    const int quotient = width > 0 ? height / width : 0;
    return quotient < 2 ? ScreenScale{1.0f, 0.8f} : ScreenScale{0.8f, 0.6f};
}

ScreenScale ScreenScale::Current() {
    return ForScreen(Engine::Screen::Width(), Engine::Screen::Height());
}

void ScreenScale::Apply(Engine::Node* node, float scale) {
    if (node) node->localScale = {scale, scale, scale};
}
