#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;

// An animation state machine as authored: parameters, states playing clips, and the transitions
// between them. A controller file ("Animations/SceneFade/SceneFade" is
// "<assets>/Animations/SceneFade/SceneFade.json"):
//
//   {"parameters": [{"name": "IsComplete", "type": "Bool", "default": false},
//                   {"name": "IsShow", "type": "Trigger"}],
//    "defaultState": "Hidden",                               (default: the first state)
//    "states": [{"name": "Show", "clip": "Animations/SceneFade/Show", "speed": 1,
//                "behaviours": ["PanelSound"]}, ...],         (all but "name" optional)
//    "transitions": [{"from": "Any", "to": "Show", "conditions": [{"parameter": "IsShow"}]},
//                    {"from": "Show", "to": "Shown", "exitTime": 1},
//                    {"from": "Shown", "to": "Hide", "conditions": [{"parameter": "IsComplete", "equals": false}]}]}
//
// A condition on a trigger holds while the trigger is set; on a bool while it "equals" the
// given value (default true). "exitTime" (the state's played time over its clip's length, 1 at
// the clip's end) adds the condition that the state has played that far. "from": "Any" leaves
// any state, itself too. Every name used must be declared; clips are read with the controller.
class AnimatorController {
public:
    enum class ParameterType { Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        bool defaultValue = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // none: the state keys nothing
        float speed = 1;                            // clip seconds per second
        std::vector<std::string> behaviours;        // registered StateMachineBehaviour types
    };
    struct Condition {
        std::size_t parameter = 0;  // index into Parameters()
        bool equals = true;         // bools only
    };
    struct Transition {
        std::optional<std::size_t> from;  // index into States(); none: from any state
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
    };

    // Throws AnimationLoadError naming the file (or the clip's) and what is wrong.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, std::string path);

    const std::string& Path() const { return _path; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    // In authored order: the first whose conditions hold is taken.
    const std::vector<Transition>& Transitions() const { return _transitions; }
    std::size_t DefaultState() const { return _defaultState; }

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

private:
    std::string _path;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;  // at least one
    std::vector<Transition> _transitions;
    std::size_t _defaultState = 0;
};

}  // namespace Engine
