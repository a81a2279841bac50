/*
 * Turns a JSON track into a checked list of keys, and later works out the value between two keys
 * and writes it to a node. Loading settles the property first, because that decides how each key's
 * value is read, and it ends only with at least one key and with rising times. Evaluation tests
 * neither rule again but depends on both. Values travel as a Vector3, with plain numbers in x, so
 * one interpolation serves every property.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationLoadError.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// Names are compared exactly, case included. A property without an entry here is refused by the
// loader, even if Apply could write it.
constexpr PropertyName _PROPERTIES[] = {
    {"Position", AnimatedProperty::Position},
    {"Scale", AnimatedProperty::Scale},
    {"Rotation", AnimatedProperty::Rotation},
    {"Alpha", AnimatedProperty::Alpha},
};

bool IsVectorProperty(AnimatedProperty property) {
    return property == AnimatedProperty::Position || property == AnimatedProperty::Scale;
}

// A rotation or alpha is packed into x with y and z at 0, and Apply takes x back out.
Vector3 ReadValue(const Json& value, AnimatedProperty property, const std::string& where) {
    if (!IsVectorProperty(property)) {
        if (!value.is_number())
            throw AnimationLoadError(where + ": \"value\" must be a number, got " + value.dump());
        return {value.get<float>(), 0, 0};
    }
    bool ok = value.is_array() && (value.size() == 2 || value.size() == 3);
    // The loop is skipped for a wrong shape and stops at the first element that is not a number,
    // so the reads below can count on two or three numbers.
    for (std::size_t i = 0; ok && i < value.size(); ++i) ok = value[i].is_number();
    if (!ok) throw AnimationLoadError(where + ": \"value\" must be [x, y] or [x, y, z], got " + value.dump());
    // A missing z must leave the depth scale neutral: scale [2, 2] becomes (2, 2, 1), while
    // position [2, 2] becomes (2, 2, 0).
    const float defaultZ = property == AnimatedProperty::Scale ? 1.0f : 0.0f;
    return {value[0].get<float>(), value[1].get<float>(),
            value.size() == 3 ? value[2].get<float>() : defaultZ};
}

// Walks the names that are present, so a misspelled one is an error instead of being ignored.
// Required names can be tested only apart from that walk.
AnimationTrack::Key ReadKey(const Json& json, AnimatedProperty property, const std::string& where) {
    if (!json.is_object()) throw AnimationLoadError(where + ": a key must be an object");
    AnimationTrack::Key key;
    for (auto& [name, value] : json.items()) {
        if (name == "time") {
            if (!value.is_number() || value.get<float>() < 0)
                throw AnimationLoadError(where + ": \"time\" must be a number of seconds from 0 on");
            key.time = value.get<float>();
        } else if (name == "value") {
            key.value = ReadValue(value, property, where);
        } else if (name == "ease") {
            // ParseEase fills key.ease as part of the test. A key without "ease" keeps Linear.
            if (!value.is_string() || !ParseEase(value.get<std::string>(), key.ease))
                throw AnimationLoadError(where + ": unknown ease " + value.dump());
        } else {
            throw AnimationLoadError(where + ": unknown key \"" + name + "\" in a key");
        }
    }
    if (!json.contains("time") || !json.contains("value"))
        throw AnimationLoadError(where + ": a key needs a \"time\" and a \"value\"");
    return key;
}

}  // namespace

AnimationTrack AnimationTrack::FromJson(const Json& json, const std::string& origin) {
    if (!json.is_object()) throw AnimationLoadError(origin + ": a track must be an object");
    AnimationTrack track;
    auto property = json.find("property");
    if (property == json.end() || !property->is_string())
        throw AnimationLoadError(origin + ": a track needs a \"property\"");
    auto known = std::find_if(std::begin(_PROPERTIES), std::end(_PROPERTIES),
                              [&](const PropertyName& p) { return property->get<std::string>() == p.name; });
    if (known == std::end(_PROPERTIES))
        throw AnimationLoadError(origin + ": unknown property " + property->dump() +
                                 " (Position, Scale, Rotation or Alpha)");
    track._property = known->property;
    std::string where = origin + ", track " + property->get<std::string>();
    for (auto& [name, value] : json.items()) {
        if (name == "property") continue;
        if (name == "path") {
            if (!value.is_string()) throw AnimationLoadError(where + ": \"path\" must be a node path");
            track._path = value.get<std::string>();
            where = origin + ", track " + track._path + "." + property->get<std::string>();
        } else if (name != "keys") {
            throw AnimationLoadError(where + ": unknown key \"" + name + "\"");
        }
    }
    // Keys are read after the loop, once `where` includes the track's path, so their errors name
    // the node wherever "path" stands in the object.
    auto keys = json.find("keys");
    if (keys == json.end() || !keys->is_array() || keys->empty())
        throw AnimationLoadError(where + ": a track needs at least one key in \"keys\"");
    for (auto& key : *keys) track._keys.push_back(ReadKey(key, track._property, where));
    // Equal times are refused too, because Evaluate divides by the gap between neighbours. Times
    // 0, 0.25, 0.25 fail at the third key.
    for (std::size_t i = 1; i < track._keys.size(); ++i)
        if (track._keys[i].time <= track._keys[i - 1].time)
            throw AnimationLoadError(where + ": key times must rise");
    return track;
}

Vector3 AnimationTrack::Evaluate(float time) const {
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so `next` is
    // neither the first key nor the end, and `next - 1` exists.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& from = *(next - 1);
    // The ease belongs to the key being left. With y going from -40 at 0 s to 0 at 0.25 s, time
    // 0.125 gives 0.5 before easing; a progress of 0.5 yields y = -20.
    const float progress = Engine::Evaluate(from.ease, (time - from.time) / (next->time - from.time));
    return from.value + (next->value - from.value) * progress;
}

bool AnimationTrack::Apply(Node& target, float time) const {
    const Vector3 value = Evaluate(time);
    switch (_property) {
        case AnimatedProperty::Position:
            target.localPosition = value;
            return true;
        case AnimatedProperty::Scale:
            target.localScale = value;
            return true;
        case AnimatedProperty::Rotation:
            target.localRotation = value.x;
            return true;
        // The only property kept outside the node itself, and so the only one whose write can
        // fail.
        case AnimatedProperty::Alpha:
            if (auto* group = target.GetComponent<CanvasGroup>()) {
                group->alpha = value.x;
                return true;
            }
            return false;
    }
    return false;
}

}  // namespace Engine
