#include "services/ExtensionMethods.h"

#include "engine/display/Canvas.h"
#include "engine/input/RectTransformUtility.h"

namespace TarnFramework::Extension {

void ExtensionMethods::AddChild(Engine::Node& parent, Engine::Node& child) {
    child.SetParent(&parent);
    child.localScale = {1, 1, 1};
    child.localPosition = {0, 0, 0};
}

Engine::Vector3 ExtensionMethods::GetTouchPositionInWorldSpace(Engine::Vector2 touch, float objZPosition) {
    // The canvas is seen straight on, so the ray through a screen point meets every plane of
    // constant z at the same canvas point.
    const Engine::Vector2 world = Engine::Canvas::ScreenToCanvasPoint(touch);
    return {world.x, world.y, objZPosition};
}

Engine::Vector3 ExtensionMethods::GetTouchPositionInWorldSpace(Engine::Vector3 touch, float objZPosition) {
    return GetTouchPositionInWorldSpace(Engine::Vector2{touch.x, touch.y}, objZPosition);
}

void ExtensionMethods::ToUnseenPosition(Engine::Node& node) {
    node.SetPosition({9999, 9999, 9999});
}

Engine::Vector2 ExtensionMethods::GetTouchPositionInRect(const Engine::Node& rectangle,
                                                         const Engine::PointerEventData& event) {
    Engine::Vector2 local{};
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectangle, event.position, local);
    return local;
}

}  // namespace TarnFramework::Extension
