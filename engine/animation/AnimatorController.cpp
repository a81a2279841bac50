/*
 * Reads a controller's JSON into an immutable state machine whose names have been resolved to
 * indices. Parameters are read first, then states, then transitions, because transitions refer to
 * both and each name is looked up among the entries already stored. The first problem found
 * throws, so a caller receives a complete controller or none. The Animator relies on this: it
 * indexes states, parameters and transitions without checking them again.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/resources/SettingAsset.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// The name "from" takes for transitions that leave every state; no state may have it.
constexpr const char* _ANY_STATE = "Any";

// Callers run CheckKeys on the object first. The result refers into that object and lives no
// longer than it does.
const Json& Require(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw AnimationLoadError(where + ": needs \"" + key + "\"");
    return *it;
}

std::string RequireText(const Json& object, const char* key, const std::string& where) {
    const Json& value = Require(object, key, where);
    if (!value.is_string() || value.get<std::string>().empty())
        throw AnimationLoadError(where + ": \"" + key + "\" must be a non-empty text");
    return value.get<std::string>();
}

// Refusing unknown names turns a misspelled optional key, such as "exittime", into an error
// instead of a silent default. It also establishes that the value is an object before its members
// are read.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    if (!object.is_object()) throw AnimationLoadError(where + ": must be a JSON object");
    for (auto& [name, value] : object.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw AnimationLoadError(where + ": unknown key \"" + name + "\"");
}

// Only the type is required: a missing key counts as an empty list. The empty array is static so
// that the returned reference stays valid and callers can loop over it directly.
const Json& RequireArray(const Json& object, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) throw AnimationLoadError(where + ": \"" + key + "\" must be an array");
    return *it;
}

}  // namespace

// ReadJson gives no value in either failing case, so the message has to name both.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    std::optional<Json> json = SettingAsset::ReadJson(path);
    if (!json)
        throw AnimationLoadError("Animator controller \"" + std::string(path) +
                                 "\": no such file or not JSON");
    return FromJson(*json, std::string(path));
}

// Also used while the controller is being built, to catch duplicates and resolve conditions.
// Indices stay valid because parameters are only ever appended.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return i;
    return std::nullopt;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json, std::string path) {
    // Built before `path` is moved into the controller below, since every message starts with it.
    const std::string where = "Animator controller \"" + path + "\"";
    CheckKeys(json, {"parameters", "defaultState", "states", "transitions"}, where);
    auto controller = std::make_shared<AnimatorController>();
    controller->_path = std::move(path);

    for (auto& entry : RequireArray(json, "parameters", where)) {
        const std::string at = where + ", a parameter";
        CheckKeys(entry, {"name", "type", "default"}, at);
        Parameter parameter;
        parameter.name = RequireText(entry, "name", at);
        const std::string type = RequireText(entry, "type", at);
        if (type == "Bool")
            parameter.type = ParameterType::Bool;
        else if (type == "Trigger")
            parameter.type = ParameterType::Trigger;
        else
            throw AnimationLoadError(at + " \"" + parameter.name + "\": unknown type \"" + type +
                                     "\" (Bool or Trigger)");
        // Triggers have no default and so begin unset; a Bool without one begins false.
        if (auto value = entry.find("default"); value != entry.end()) {
            if (parameter.type != ParameterType::Bool || !value->is_boolean())
                throw AnimationLoadError(at + " \"" + parameter.name +
                                         "\": only a Bool has a \"default\", true or false");
            parameter.defaultValue = value->get<bool>();
        }
        // Checked before the entry is stored, or it would find itself. With two of the same name,
        // lookups would only ever reach the first.
        if (controller->FindParameter(parameter.name))
            throw AnimationLoadError(where + ": parameter \"" + parameter.name + "\" is declared twice");
        controller->_parameters.push_back(std::move(parameter));
    }

    for (auto& entry : RequireArray(json, "states", where)) {
        const std::string at = where + ", a state";
        CheckKeys(entry, {"name", "clip", "speed", "behaviours"}, at);
        State state;
        state.name = RequireText(entry, "name", at);
        // A state called "Any" could not be told apart from the wildcard in a transition's "from".
        if (state.name == _ANY_STATE || controller->FindState(state.name))
            throw AnimationLoadError(where + ": state name \"" + state.name + "\" is taken");
        // The clip is loaded here, so a broken one fails the whole controller, and its own error
        // passes through unchanged.
        if (entry.contains("clip")) state.clip = AnimationClip::Load(RequireText(entry, "clip", at));
        if (auto speed = entry.find("speed"); speed != entry.end()) {
            // Zero is allowed and holds the state at its first instant. Negative speeds are
            // refused, so played time does not run backwards.
            if (!speed->is_number() || speed->get<float>() < 0)
                throw AnimationLoadError(at + " \"" + state.name +
                                         "\": \"speed\" must be a number from 0 on");
            state.speed = speed->get<float>();
        }
        for (auto& behaviour : RequireArray(entry, "behaviours", at)) {
            // Checked while loading, so that a bad type name surfaces here and not when the
            // Animator enters the state and creates its behaviours.
            if (!behaviour.is_string() || !StateMachineBehaviour::Contains(behaviour.get<std::string>()))
                throw AnimationLoadError(at + " \"" + state.name + "\": unknown behaviour type " +
                                         behaviour.dump());
            state.behaviours.push_back(behaviour.get<std::string>());
        }
        controller->_states.push_back(std::move(state));
    }
    // Also makes the initial default index 0 valid when the file names no default state.
    if (controller->_states.empty()) throw AnimationLoadError(where + ": needs at least one state");

    // Usable only from here on, when all states are stored; a transition may therefore name a
    // state listed after its own.
    auto stateIndex = [&](const std::string& name, const std::string& at) {
        auto index = controller->FindState(name);
        if (!index) throw AnimationLoadError(at + ": no state \"" + name + "\"");
        return *index;
    };
    if (json.contains("defaultState"))
        controller->_defaultState = stateIndex(RequireText(json, "defaultState", where), where);

    for (auto& entry : RequireArray(json, "transitions", where)) {
        const std::string at = where + ", a transition";
        CheckKeys(entry, {"from", "to", "conditions", "exitTime"}, at);
        Transition transition;
        const std::string from = RequireText(entry, "from", at);
        // "Any" leaves `from` empty, which the Animator reads as leaving every state. As a "to" it
        // fails, because no state can have that name.
        if (from != _ANY_STATE) transition.from = stateIndex(from, at);
        transition.to = stateIndex(RequireText(entry, "to", at), at);
        for (auto& condition : RequireArray(entry, "conditions", at)) {
            CheckKeys(condition, {"parameter", "equals"}, at);
            const std::string name = RequireText(condition, "parameter", at);
            auto parameter = controller->FindParameter(name);
            if (!parameter) throw AnimationLoadError(at + ": no parameter \"" + name + "\"");
            // Starts as true, which is what a bare Bool condition means. For a trigger the field
            // keeps this value and is not consulted.
            Condition made{*parameter, true};
            if (auto equals = condition.find("equals"); equals != condition.end()) {
                if (controller->_parameters[*parameter].type != ParameterType::Bool || !equals->is_boolean())
                    throw AnimationLoadError(
                        at + ": only a Bool condition has \"equals\", true or false (\"" + name + "\")");
                made.equals = equals->get<bool>();
            }
            transition.conditions.push_back(made);
        }
        if (auto exitTime = entry.find("exitTime"); exitTime != entry.end()) {
            // Values above 1 are accepted because played time is not wrapped: 2.5 on a looping
            // clip of 0.25 s is met after 0.625 s of clip time.
            if (!exitTime->is_number() || exitTime->get<float>() < 0)
                throw AnimationLoadError(at + ": \"exitTime\" must be a number from 0 on");
            transition.exitTime = exitTime->get<float>();
        }
        // Without either it would be taken every frame: a state that can never be seen.
        if (transition.conditions.empty() && !transition.exitTime)
            throw AnimationLoadError(at + " from \"" + from + "\": needs conditions or an \"exitTime\"");
        // Appending keeps the authored order, which decides between transitions whose conditions
        // hold in the same frame.
        controller->_transitions.push_back(std::move(transition));
    }
    // Returned as a pointer to const, so animators can share one controller while each keeps its
    // own parameter values.
    return controller;
}

}  // namespace Engine
