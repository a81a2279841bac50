/*
 * Runs a controller's state machine on a node, one step per frame: it picks a transition, swaps
 * states, then advances the clip, delivers its events and updates the behaviours. The controller
 * is shared and read-only; parameter values, current state and played time live here. Hooks and
 * event receivers may call back into the animator in the middle of a step. Code that calls them
 * therefore remembers `_generation` or tests the state again afterwards, and stops when what was
 * playing has changed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Animator);

// Constructor and destructor are defined here because the header only declares
// StateMachineBehaviour, and destroying the unique_ptr list needs the complete type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::BindReferences(SceneReferences& references) {
    references.Bind("_controller", _controllerPath);
    // Capturing needs only the path bound above; loading and swapping the controller would restart
    // the animation.
    if (references.GetMode() == SceneReferences::Mode::Capture) return;
    if (_controllerPath.empty()) {
        SetController(nullptr);
        return;
    }
    try {
        SetController(AnimatorController::Load(_controllerPath));
    } catch (const AnimationLoadError& e) {
        // Rethrown as the layout's kind of error, with the node's path added so the animator at
        // fault can be found.
        throw SceneLoadError("Animator on '" + GetNode()->Path() + "': " + e.what());
    }
}

// The old state is left first, while its controller, name and parameter values are still in place
// for the OnStateExit hooks. Raising the generation then ends any walk that led here. No state is
// entered, so the new default starts from Start or Update.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    Exit();
    ++_generation;
    _controller = std::move(controller);
    _state.reset();
    _elapsed = 0;
    // The set holds bare track addresses. Tracks of a new controller could reuse an old address
    // and have their warnings swallowed.
    _warnedTracks.clear();
    // `_values` must stay parallel to the controller's parameters, since conditions index into it
    // unchecked.
    _values.clear();
    if (_controller)
        for (auto& parameter : _controller->Parameters()) _values.push_back(parameter.defaultValue);
}

void Animator::Start() {
    if (_controller && !_state) Enter(_controller->DefaultState());
}

void Animator::Update(float deltaSeconds) {
    if (!_controller) return;
    // Reached when a controller was set after Start, or replaced since the last frame.
    if (!_state) {
        Enter(_controller->DefaultState());
        if (!_controller || !_state) return;  // an enter hook replaced the controller
    }
    if (auto transition = ChooseTransition()) {
        const auto& taken = _controller->Transitions()[*transition];
        // Only the triggers this transition tested are used up; others stay set. Clearing comes
        // before the hooks, so a trigger that an exit or enter hook sets again lasts until a later
        // frame.
        for (auto& condition : taken.conditions)
            if (_controller->Parameters()[condition.parameter].type ==
                AnimatorController::ParameterType::Trigger)
                _values[condition.parameter] = false;
        // Copied because `taken` points into the controller, which an exit hook may replace and so
        // release.
        const std::size_t to = taken.to;
        const std::uint64_t generation = _generation;
        Exit();
        if (_generation != generation) return;  // an exit hook replaced the controller
        Enter(to);
    }
    // An enter hook that replaced the controller leaves no state to play.
    if (_state) Play(deltaSeconds);
}

// The first pass looks at transitions without a `from`, the second at those of the current state.
// `_state` must be set: an empty one would equal an empty `from` in the second pass.
std::optional<std::size_t> Animator::ChooseTransition() const {
    const auto& transitions = _controller->Transitions();
    for (bool fromAny : {true, false})
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const bool leaves = fromAny ? !transitions[i].from : transitions[i].from == _state;
            if (leaves && ConditionsHold(i)) return i;
        }
    return std::nullopt;
}

bool Animator::ConditionsHold(std::size_t index) const {
    const auto& transition = _controller->Transitions()[index];
    for (auto& condition : transition.conditions) {
        const bool value = _values[condition.parameter];
        const bool trigger =
            _controller->Parameters()[condition.parameter].type == AnimatorController::ParameterType::Trigger;
        // A trigger has to be set, whatever `equals` says; a bool has to match it.
        if (trigger ? !value : value != condition.equals) return false;
    }
    // This is tested before the frame's Play, so a state that reaches its end in one frame is left
    // in a later one, after its last values were written and its events offered.
    return !transition.exitTime || NormalizedTime() >= *transition.exitTime;
}

// Does not leave the old state: callers run Exit first or have no state yet, so the behaviour list
// starts empty. All behaviours are created before the first hook runs.
void Animator::Enter(std::size_t state) {
    _state = state;
    _elapsed = 0;
    _fromStateStart = true;
    const std::uint64_t generation = ++_generation;
    for (auto& type : _controller->States()[state].behaviours)
        _behaviours.push_back(StateMachineBehaviour::Create(type));
    for (std::size_t i = 0; i < _behaviours.size() && _generation == generation; ++i)
        _behaviours[i]->OnStateEnter(*this);
}

// State, time and controller are unchanged while the hooks run. If a hook calls SetController, the
// nested Exit finds an empty list, so no behaviour is told twice.
void Animator::Exit() {
    // Taken first: a hook that enters another state fills the list anew.
    auto leaving = std::move(_behaviours);
    _behaviours.clear();
    for (auto& behaviour : leaving) behaviour->OnStateExit(*this);
}

void Animator::Play(float deltaSeconds) {
    const auto& state = _controller->States()[*_state];
    const std::uint64_t generation = _generation;
    const float from = _elapsed;
    const bool includeFrom = _fromStateStart;
    // Cleared before any receiver runs, so an event at 0 is delivered once per entry.
    _fromStateStart = false;
    // A frame of 0.1 s at speed 2 adds 0.2 s of clip time. The total is not wrapped here;
    // LocalTime does that for sampling.
    _elapsed += deltaSeconds * state.speed;
    if (state.clip) {
        // Sampling comes before the events, so receivers find the node already posed for this
        // frame.
        state.clip->Sample(*GetNode(), state.clip->LocalTime(_elapsed),
                           [this](const AnimationTrack& track) { WarnUnwritable(track); });
        // Receivers may change parameters, the controller or the node: the clip is kept alive
        // and the walk stops once the state is no longer the one that reached the events.
        std::shared_ptr<const AnimationClip> clip = state.clip;
        for (const auto* event : clip->EventsBetween(from, _elapsed, includeFrom)) {
            Deliver(event->name);
            if (_generation != generation || IsDestroyed()) return;
        }
    }
    for (std::size_t i = 0; i < _behaviours.size() && _generation == generation; ++i)
        _behaviours[i]->OnStateUpdate(*this, deltaSeconds);
}

void Animator::Deliver(const std::string& eventName) {
    // A snapshot: a receiver may add components to the node. Destruction waits for the frame's
    // end, so every pointer stays valid through the walk.
    std::vector<Component*> components;
    for (auto& component : GetNode()->Components()) components.push_back(component.get());
    bool taken = false;
    for (Component* component : components) {
        if (component->IsDestroyed()) continue;
        // The call stands left of `||` so that it runs even after another receiver has taken the
        // event.
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component))
            taken = receiver->OnAnimationEvent(eventName) || taken;
    }
    if (!taken)
        Log::Warning("Animator on '" + GetNode()->Path() + "': no component takes the event \"" + eventName +
                     "\" of state \"" + CurrentStateName() + "\"");
}

// Sampling repeats each frame, so a track is reported once, until SetController clears the set.
void Animator::WarnUnwritable(const AnimationTrack& track) {
    if (!_warnedTracks.insert(&track).second) return;
    const bool alpha = track.Property() == AnimatedProperty::Alpha;
    Log::Warning("Animator on '" + GetNode()->Path() + "': state \"" + CurrentStateName() + "\" keys " +
                 (track.Path().empty() ? std::string("the node") : "'" + track.Path() + "'") +
                 (alpha ? ", which has no CanvasGroup" : ", which does not exist"));
}

// Without a controller every name counts as missing, so the call logs and yields no index, and the
// setters then do nothing.
std::optional<std::size_t> Animator::ParameterIndex(std::string_view name, bool trigger) const {
    std::optional<std::size_t> index = _controller ? _controller->FindParameter(name) : std::nullopt;
    const auto wanted =
        trigger ? AnimatorController::ParameterType::Trigger : AnimatorController::ParameterType::Bool;
    if (index && _controller->Parameters()[*index].type == wanted) return index;
    Log::Warning("Animator on '" + GetNode()->Path() + "': no " + (trigger ? "Trigger" : "Bool") +
                 " parameter \"" + std::string(name) + "\"");
    return std::nullopt;
}

bool Animator::GetBool(std::string_view name) const {
    auto index = ParameterIndex(name, false);
    return index && _values[*index];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto index = ParameterIndex(name, false)) _values[*index] = value;
}

// Only records the request; the next Update tests it. Setting a trigger twice before then still
// counts once.
void Animator::SetTrigger(std::string_view name) {
    if (auto index = ParameterIndex(name, true)) _values[*index] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto index = ParameterIndex(name, true)) _values[*index] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    auto index = ParameterIndex(name, true);
    return index && _values[*index];
}

const std::string& Animator::CurrentStateName() const {
    // A static string, because the function returns a reference even when no state plays.
    static const std::string none;
    return _controller && _state ? _controller->States()[*_state].name : none;
}

// Not capped or wrapped: 0.5 s played of a 0.25 s clip gives 2. Without a usable length any played
// time counts as 1, which also avoids dividing by zero.
float Animator::NormalizedTime() const {
    if (!_controller || !_state) return 0;
    const auto& clip = _controller->States()[*_state].clip;
    if (!clip || clip->Length() <= 0) return _elapsed > 0 ? 1.0f : 0.0f;
    return _elapsed / clip->Length();
}

}  // namespace Engine
