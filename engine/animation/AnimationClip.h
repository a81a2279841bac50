#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationTrack.h"

namespace Engine {

class Node;

// Keyed tracks and timed events, played by an Animator's state. A clip file
// ("Animations/SceneFade/Show" is "<assets>/Animations/SceneFade/Show.json"):
//
//   {"length": 0.25, "loop": false,
//    "tracks": [{track}, ...],                              (see AnimationTrack)
//    "events": [{"time": 0.25, "name": "OnAnimationEnd"}]}
//
// "length" defaults to the last key or event time; "loop" to false. An event is delivered by
// name to the animated node's components (AnimationEventReceiver) when its time is reached.
class AnimationClip {
public:
    struct Event {
        float time = 0;  // seconds from the clip's start
        std::string name;
    };

    // Throws AnimationLoadError naming the file and what is wrong.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& json, std::string path);

    const std::string& Path() const { return _path; }
    float Length() const { return _length; }  // seconds
    bool Loops() const { return _loop; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    const std::vector<Event>& Events() const { return _events; }

    // The time within the clip `elapsed` seconds after it started: wrapped when it loops, held at
    // the end otherwise.
    float LocalTime(float elapsed) const;
    // Writes every track's value at clip time `time` under `root`. Calls `unwritable` with each
    // track whose node or CanvasGroup is missing.
    template <class OnUnwritable>
    void Sample(Node& root, float time, OnUnwritable&& unwritable) const;
    // The events between `fromElapsed` and `toElapsed` seconds since the clip started, in time
    // order, each repeat of a looping clip counted: those after `fromElapsed` (at it too when
    // `includeFrom`) up to `toElapsed`.
    std::vector<const Event*> EventsBetween(float fromElapsed, float toElapsed, bool includeFrom) const;

private:
    std::string _path;
    float _length = 0;
    bool _loop = false;
    std::vector<AnimationTrack> _tracks;
    std::vector<Event> _events;  // sorted by time
};

}  // namespace Engine

#include "engine/scene/Node.h"

namespace Engine {

template <class OnUnwritable>
void AnimationClip::Sample(Node& root, float time, OnUnwritable&& unwritable) const {
    for (const AnimationTrack& track : _tracks) {
        Node* target = track.Path().empty() ? &root : root.Find(track.Path());
        if (!target || !track.Apply(*target, time)) unwritable(track);
    }
}

}  // namespace Engine
