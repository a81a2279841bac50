#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class AnimationTrack;
class AnimatorController;
class StateMachineBehaviour;

// Plays an animation state machine (AnimatorController) on its node. In a layout:
//   {"type": "Animator", "fields": {"_controller": "Animations/SceneFade/SceneFade"}}
// A controller that does not load is a load error of the layout.
//
// Each Update, while the node is active and the animator enabled: the first transition whose
// conditions hold is taken (those from any state first, then the current state's, each in
// authored order), using up the triggers it tested; then the current state plays on by the
// frame's seconds times its speed, its clip writes the keyed properties, the clip's events
// reached since the last frame are delivered in time order to the node's AnimationEventReceiver
// components (an event at 0 is reached when the state starts), and the state's behaviours get
// OnStateUpdate. At most one transition per frame. The default state starts at Start.
//
// Parameters keep their values until set again; a trigger stays set until a transition uses it
// or ResetTrigger clears it. Naming a parameter the controller lacks, or one of the other type,
// does nothing but log a warning.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void BindReferences(SceneReferences& references) override;
    void Start() override;
    void Update(float deltaSeconds) override;

    // Replaces the controller (none: the animator does nothing). The parameters go back to
    // their defaults; the old state's behaviours get OnStateExit; the controller's default state
    // starts at the next Update.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether the trigger is set and not yet used by a transition.
    bool IsTriggerSet(std::string_view name) const;

    // The playing state's name; empty before the first state starts.
    const std::string& CurrentStateName() const;
    // Seconds of the clip the current state has played (speed included).
    float StateTime() const { return _elapsed; }
    // StateTime over the clip's length: 1 at the end of the clip (and past it when it loops).
    // A state without a clip (or of length 0) is at 1 once it has played a frame.
    float NormalizedTime() const;

private:
    std::optional<std::size_t> ParameterIndex(std::string_view name, bool trigger) const;
    std::optional<std::size_t> ChooseTransition() const;
    bool ConditionsHold(std::size_t transition) const;
    void Enter(std::size_t state);
    void Exit();
    void Play(float deltaSeconds);
    void Deliver(const std::string& eventName);
    void WarnUnwritable(const AnimationTrack& track);

    std::string _controllerPath;
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<bool> _values;  // by parameter index; a trigger's value is whether it is set
    std::optional<std::size_t> _state;
    float _elapsed = 0;
    bool _fromStateStart = false;  // the next Play delivers events at time 0 too
    // Counts every change of what plays (a state entered, the controller replaced): a hook or a
    // receiver that changed it ends the walk that called it.
    std::uint64_t _generation = 0;
    std::vector<std::unique_ptr<StateMachineBehaviour>> _behaviours;  // of the current state
    std::set<const AnimationTrack*> _warnedTracks;
};

}  // namespace Engine
