#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {
class EventSystem;
class Node;
}  // namespace Engine

namespace Soak {

// A node a finger can use right now: it takes taps or drags, it is enabled, and a touch at its
// centre reaches it (nothing lies over it).
struct TouchTarget {
    Engine::Node* node = nullptr;
    Engine::Vector2 screenPoint;  // a point of it that a touch reaches, in screen pixels
    bool takesDrag = false;
};

// Finds the touch targets of the loaded scenes, whatever they are named: every active node
// with a pointer handler that is interactable (buttons and toggles not disabled, no group
// above switching input off), with its centre or one of its quarter points on the screen and
// not covered.
class TouchTargets {
public:
    static std::vector<TouchTarget> Find(const Engine::EventSystem& events, Engine::Vector2 screenSize);
    // The screen point at (u, v) of a node's rectangle, each 0..1 from its bottom-left corner.
    static Engine::Vector2 PointIn(const Engine::Node& node, float u, float v);
    // Whether a touch at `screenPoint` goes to `node`.
    static bool Reaches(const Engine::EventSystem& events, const Engine::Node& node, Engine::Vector2 screenPoint);
};

}  // namespace Soak
