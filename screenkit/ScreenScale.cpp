/*
 * Shifts or resizes a group by the safe area's margins, with the case chosen from its vertical
 * anchors.
 */
#include "screenkit/ScreenScale.h"

#include "engine/display/Canvas.h"
#include "engine/scene/Node.h"

void ScreenScale::KeepInSafeArea(Engine::Node* node) {
    if (!node) return;
    const Engine::Rect safe = Engine::Canvas::SafeArea();
    // Y grows upwards: on a canvas 1920 high, a safe area at y 40 and 1820 high leaves a bottom
    // margin of 40 and a top one of 60.
    const float bottom = safe.y, top = Engine::Canvas::Size().y - safe.y - safe.height;
    const float low = node->anchorMin.y, high = node->anchorMax.y;
    if (low == 1 && high == 1) {
        node->localPosition.y -= top;
    } else if (low == 0 && high == 0) {
        node->localPosition.y += bottom;
    } else if (low == 0 && high == 1) {
        // The pivot keeps its share of the smaller height: the edges land on the margins.
        node->size.y -= top + bottom;
        // With those margins and a pivot of 0.5, the height loses 100 and the position moves by 40
        // - 50 = -10.
        node->localPosition.y += bottom - node->pivot.y * (top + bottom);
    } else {
        node->localPosition.y += (bottom - top) / 2;
    }
}
