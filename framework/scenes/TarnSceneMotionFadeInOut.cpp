#include "framework/scenes/TarnSceneMotionFadeInOut.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace TarnFramework::SceneManager::Motion {

BJ_REGISTER_COMPONENT(TarnSceneMotionFadeInOut);

void TarnSceneMotionFadeInOut::Awake() {
    _animation = GetNode()->GetComponent<Engine::Animator>();
}

Engine::Routine TarnSceneMotionFadeInOut::PlayShow() {
    return Play("IsShow");
}

Engine::Routine TarnSceneMotionFadeInOut::PlayHide() {
    return Play("IsHide");
}

Engine::Routine TarnSceneMotionFadeInOut::Play(std::string_view trigger) {
    // A node built in code may get its animator after this component.
    if (!_animation) _animation = GetNode()->GetComponent<Engine::Animator>();
    if (!_animation) {
        // Nothing could ever end the wait; the scene shows or hides at once instead.
        Engine::Log::Error("Scene fade on \"" + GetNode()->Name() + "\" has no animation state machine");
        co_return;
    }
    _animation->SetBool("IsComplete", false);
    _animation->SetTrigger(trigger);
    do {
        co_await Engine::NextFrame{};
        // An animator destroyed meanwhile can never end the wait either.
    } while (_animation && !_animation->GetBool("IsComplete"));
}

void TarnSceneMotionFadeInOut::OnAnimationEnd() {
    if (_animation) _animation->SetBool("IsComplete", true);
}

bool TarnSceneMotionFadeInOut::OnAnimationEvent(std::string_view name) {
    if (name != "OnAnimationEnd") return false;
    OnAnimationEnd();
    return true;
}

}  // namespace TarnFramework::SceneManager::Motion
