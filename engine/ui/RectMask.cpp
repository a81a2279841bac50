/*
 * Lets a pointer hit count only where the screen point lies inside the mask node's rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/input/RectTransformUtility.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

BJ_REGISTER_COMPONENT(RectMask);

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(*GetNode(), screenPoint);
}

}  // namespace Engine
