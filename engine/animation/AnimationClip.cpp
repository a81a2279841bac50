/*
 * Turns a JSON description of an animation into a checked, read-only clip and answers time
 * questions about it. Loading from a path reads the JSON and hands it to the parser, which rejects
 * unknown keys and wrong types with an error naming the clip, then sorts the events and settles
 * the length. Playback passes seconds elapsed since the start: one query maps them to a time
 * within the clip, the other lists the events crossed between two such moments. Both treat a
 * looping clip shorter than the minimum loop length as one that plays once.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationLoadError.h"
#include "engine/resources/SettingAsset.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// A clip of zero length has one moment; its repeats are not counted.
constexpr float _MIN_LOOP_LENGTH = 1e-4f;

AnimationClip::Event ReadEvent(const Json& json, const std::string& where) {
    if (!json.is_object()) throw AnimationLoadError(where + ": an event must be an object");
    AnimationClip::Event event;
    for (auto& [name, value] : json.items()) {
        if (name == "time") {
            if (!value.is_number() || value.get<float>() < 0)
                throw AnimationLoadError(where +
                                         ": an event's \"time\" must be a number of seconds from 0 on");
            event.time = value.get<float>();
        } else if (name == "name") {
            if (!value.is_string() || value.get<std::string>().empty())
                throw AnimationLoadError(where + ": an event's \"name\" must be a non-empty text");
            event.name = value.get<std::string>();
        } else {
            throw AnimationLoadError(where + ": unknown key \"" + name + "\" in an event");
        }
    }
    // Checked after the loop because the key may be absent altogether, which no branch above would
    // notice.
    if (event.name.empty()) throw AnimationLoadError(where + ": an event needs a \"name\"");
    return event;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    std::optional<Json> json = SettingAsset::ReadJson(path);
    if (!json)
        throw AnimationLoadError("Animation clip \"" + std::string(path) + "\": no such file or not JSON");
    return FromJson(*json, std::string(path));
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const Json& json, std::string path) {
    const std::string where = "Animation clip \"" + path + "\"";
    if (!json.is_object()) throw AnimationLoadError(where + ": must be a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    // `where` was built first, since this move leaves `path` unusable for the error messages
    // below.
    clip->_path = std::move(path);
    bool lengthGiven = false;
    for (auto& [name, value] : json.items()) {
        if (name == "length") {
            if (!value.is_number() || value.get<float>() < 0)
                throw AnimationLoadError(where + ": \"length\" must be a number of seconds from 0 on");
            clip->_length = value.get<float>();
            lengthGiven = true;
        } else if (name == "loop") {
            if (!value.is_boolean()) throw AnimationLoadError(where + ": \"loop\" must be true or false");
            clip->_loop = value.get<bool>();
        } else if (name == "tracks") {
            if (!value.is_array()) throw AnimationLoadError(where + ": \"tracks\" must be an array");
            for (auto& track : value) clip->_tracks.push_back(AnimationTrack::FromJson(track, where));
        } else if (name == "events") {
            if (!value.is_array()) throw AnimationLoadError(where + ": \"events\" must be an array");
            for (auto& event : value) clip->_events.push_back(ReadEvent(event, where));
        } else {
            throw AnimationLoadError(where + ": unknown key \"" + name + "\"");
        }
    }
    // Stable, so events with the same time keep their order in the file.
    std::stable_sort(clip->_events.begin(), clip->_events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    float last = 0;
    for (auto& track : clip->_tracks) last = std::max(last, track.EndTime());
    for (auto& event : clip->_events) last = std::max(last, event.time);
    // Compared only now, when all keys are read, as "length" may come after the tracks or events.
    // Without a "length" the clip ends at its last key or event, or at 0 if it has none; a longer
    // one leaves a tail.
    if (!lengthGiven)
        clip->_length = last;
    else if (last > clip->_length)
        throw AnimationLoadError(where + ": a key or event lies past its \"length\"");
    return clip;
}

// At length 2, an elapsed 5 gives 1 when looping and 2 otherwise; exactly 2 gives 0 when looping.
// Negative input is not raised to 0.
float AnimationClip::LocalTime(float elapsed) const {
    if (!_loop || _length < _MIN_LOOP_LENGTH) return std::min(elapsed, _length);
    return std::fmod(elapsed, _length);
}

// The pointers refer into this clip's own events, so they must not outlive it. A looping event
// appears once per repeat in the range.
std::vector<const AnimationClip::Event*> AnimationClip::EventsBetween(float fromElapsed, float toElapsed,
                                                                      bool includeFrom) const {
    std::vector<std::pair<float, const Event*>> due;  // elapsed time of the event, the event
    // The start is normally excluded, so back-to-back ranges report an event on their shared
    // border once; `includeFrom` lets a first range catch an event at its very start.
    auto inRange = [&](float at) {
        return (includeFrom ? at >= fromElapsed : at > fromElapsed) && at <= toElapsed;
    };
    for (const Event& event : _events) {
        if (!_loop || _length < _MIN_LOOP_LENGTH) {
            if (inRange(event.time)) due.emplace_back(event.time, &event);
            continue;
        }
        // Repeats of a looping clip: the event at `time + k * length` for every k from 0 on.
        auto repeat = static_cast<long>(std::max(0.0f, std::floor((fromElapsed - event.time) / _length)));
        // Starts at the last repeat not after `fromElapsed`, or at 0. With length 2, an event at
        // 0.5 and the range 4 to 6.6, `repeat` starts at 1: 2.5 is filtered out, 4.5 and 6.5 are
        // kept, 8.5 ends the loop. Multiplying afresh each time avoids accumulating rounding
        // errors.
        for (float at = event.time + static_cast<float>(repeat) * _length; at <= toElapsed;
             at = event.time + static_cast<float>(++repeat) * _length)
            if (inRange(at)) due.emplace_back(at, &event);
    }
    // Repeats were gathered event by event, so they must be interleaved: 0.5, 2.5, 1.5, 3.5
    // becomes 0.5, 1.5, 2.5, 3.5.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Event*> events;
    events.reserve(due.size());
    for (auto& [at, event] : due) events.push_back(event);
    return events;
}

}  // namespace Engine
