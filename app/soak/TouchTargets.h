#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {
class EventSystem;
class Node;
}  // namespace Engine

namespace Soak {

// A place a finger can use right now: a node that takes taps or drags, is enabled, and that a
// touch at `screenPoint` reaches (nothing lies over it there).
struct TouchTarget {
    Engine::Node* node = nullptr;   // the node the touch goes to
    Engine::Node* thing = nullptr;  // on a touch surface: what is drawn at the point; else null
    Engine::Vector2 screenPoint;    // screen pixels
    bool takesDrag = false;
};

// Finds the touch targets of the loaded scenes, whatever they are named: every active node
// with a pointer handler that is interactable (buttons and toggles not disabled, no group
// above switching input off), with its centre or one of its quarter points on the screen and
// not covered. A touch surface (a node with pointer handlers that is no button or toggle, such
// as a chip layer over a tray and bet areas) also gives one target per thing drawn under it
// that a touch at its centre reaches: a player aims at the chips, not at the layer.
class TouchTargets {
public:
    static std::vector<TouchTarget> Find(const Engine::EventSystem& events, Engine::Vector2 screenSize);
    // Whether there is any target at all (cheaper than Find).
    static bool Any(const Engine::EventSystem& events, Engine::Vector2 screenSize);
    // The screen point at (u, v) of a node's rectangle, each 0..1 from its bottom-left corner.
    static Engine::Vector2 PointIn(const Engine::Node& node, float u, float v);
    // Whether a touch at `screenPoint` goes to `node`.
    static bool Reaches(const Engine::EventSystem& events, const Engine::Node& node,
                        Engine::Vector2 screenPoint);
};

}  // namespace Soak
