#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace TarnFramework::Extension {

// Small helpers on nodes, pointer positions and bit flags. The world is the canvas: screen
// points are pixels (origin top-left, y down), world points canvas units (y up).
class ExtensionMethods {
public:
    // Makes `child` a child of `parent` at the parent's origin, at scale one.
    static void AddChild(Engine::Node& parent, Engine::Node& child);
    // The world point under a screen point, on the plane z = objZPosition.
    static Engine::Vector3 GetTouchPositionInWorldSpace(Engine::Vector2 touch, float objZPosition);
    static Engine::Vector3 GetTouchPositionInWorldSpace(Engine::Vector3 touch, float objZPosition);
    // Moves the node to (9999, 9999, 9999), out of sight.
    static void ToUnseenPosition(Engine::Node& node);
    // The event's screen position in the rectangle's local space (pivot at the origin).
    static Engine::Vector2 GetTouchPositionInRect(const Engine::Node& rectangle,
                                                  const Engine::PointerEventData& event);

    template <class T>
    static T* GetOrAddComponent(Engine::Component& component) {
        Engine::Node* node = component.GetNode();
        if (T* found = node->GetComponent<T>()) return found;
        return node->AddComponent<T>();
    }

    static int SetBit(int a, int b) { return a | b; }
    static int ClearBit(int a, int b) { return a & ~b; }
    static bool CheckBit(int a, int b, int result) { return (a & b) == result; }
};

}  // namespace TarnFramework::Extension
