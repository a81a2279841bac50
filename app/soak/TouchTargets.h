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
    Engine::Vector2 screenPoint;  // its centre, in screen pixels
    bool takesDrag = false;
};

// Finds the touch targets of the loaded scenes, whatever they are named: every active node
// with a pointer handler that is interactable (buttons and toggles not disabled, no group
// above switching input off), whose centre lies on the screen and is not covered.
class TouchTargets {
public:
    static std::vector<TouchTarget> Find(const Engine::EventSystem& events, Engine::Vector2 screenSize);
};

}  // namespace Soak
