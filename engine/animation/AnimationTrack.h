#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Node;

// The node properties a track can key.
enum class AnimatedProperty {
    Position,  // localPosition, canvas units
    Scale,     // localScale
    Rotation,  // localRotation, degrees (x of the value)
    Alpha,     // the CanvasGroup's alpha on the node, 0..1 (x of the value)
};

// One property of one node over time: keys sorted by time, each easing the way to the next.
//
//   {"path": "Panel", "property": "Position", "keys": [{"time": 0, "value": [0, -40], "ease": "OutQuad"},
//                                                      {"time": 0.25, "value": [0, 0]}]}
//
// "path" is relative to the animated node (absent: the node itself). Position and scale values
// are [x, y] or [x, y, z] (z defaults to 0 and 1), rotation and alpha plain numbers. A key's
// "ease" shapes the way from it to the next key (default Linear). Before the first key the
// track holds the first value, after the last the last.
class AnimationTrack {
public:
    struct Key {
        float time = 0;  // seconds from the clip's start
        Vector3 value;
        Ease ease = Ease::Linear;
    };

    // Throws AnimationLoadError naming `origin` and what is wrong.
    static AnimationTrack FromJson(const nlohmann::json& json, const std::string& origin);

    const std::string& Path() const { return _path; }
    AnimatedProperty Property() const { return _property; }
    const std::vector<Key>& Keys() const { return _keys; }
    float EndTime() const { return _keys.back().time; }

    Vector3 Evaluate(float time) const;
    // Writes the value at `time` to the property of `target`. False when the property cannot be
    // written (alpha of a node without a CanvasGroup).
    bool Apply(Node& target, float time) const;

private:
    std::string _path;
    AnimatedProperty _property = AnimatedProperty::Position;
    std::vector<Key> _keys;  // at least one
};

}  // namespace Engine
