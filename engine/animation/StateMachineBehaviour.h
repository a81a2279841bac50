#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Animator;

// Behaviour bound to one state of an Animator's controller: the state lists its behaviours by
// registered type name ("behaviours": ["PanelSound"]) and every Animator makes its own
// instances, so a behaviour may keep state. Hooks run inside the animator's Update:
//   OnStateEnter when the state starts playing (the default state at the animator's Start),
//   OnStateUpdate each frame the state plays, after the clip was sampled,
//   OnStateExit when a transition leaves it (before the next state's OnStateEnter).
//
// Register a type in its .cpp at namespace scope, inside the type's namespace, and link its
// library whole as for components (bj_link_components):
//     BJ_REGISTER_STATE_BEHAVIOUR(PanelSound)
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator) { (void)animator; }
    virtual void OnStateUpdate(Animator& animator, float deltaSeconds) {
        (void)animator;
        (void)deltaSeconds;
    }
    virtual void OnStateExit(Animator& animator) { (void)animator; }

    // Registering a name twice keeps the first and logs an error.
    static void Register(std::string typeName, Factory factory);
    // A new behaviour of the named type; nullptr for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
    static bool Contains(std::string_view typeName);
};

struct StateMachineBehaviourRegistration {
    StateMachineBehaviourRegistration(std::string typeName, StateMachineBehaviour::Factory factory) {
        StateMachineBehaviour::Register(std::move(typeName), std::move(factory));
    }
};

}  // namespace Engine

#define BJ_REGISTER_STATE_BEHAVIOUR(Type)                                                          \
    static const ::Engine::StateMachineBehaviourRegistration bjStateBehaviourRegistration_##Type { \
#Type, [] { return std::make_unique<Type>(); }                                             \
    }
