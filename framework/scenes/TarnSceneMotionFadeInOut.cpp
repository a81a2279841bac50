#include "framework/scenes/TarnSceneMotionFadeInOut.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "framework/scenes/TarnSceneAnimator.h"

namespace TarnFramework::SceneManager::Motion {

BJ_REGISTER_COMPONENT(TarnSceneMotionFadeInOut);

void TarnSceneMotionFadeInOut::Awake() {
    if (!_animation) _animation = GetNode()->GetComponent<TarnSceneAnimator>();
}

Engine::Routine TarnSceneMotionFadeInOut::PlayShow() {
    return Play("IsShow");
}

Engine::Routine TarnSceneMotionFadeInOut::PlayHide() {
    return Play("IsHide");
}

Engine::Routine TarnSceneMotionFadeInOut::Play(std::string_view trigger) {
    if (!_animation) {
        // Nothing could ever end the wait; the scene shows or hides at once instead.
        Engine::Log::Error("Scene fade on \"" + GetNode()->Name() + "\" has no animation state machine");
        co_return;
    }
    _animation->SetBool("IsComplete", false);
    _animation->SetTrigger(trigger);
    do {
        co_await Engine::NextFrame{};
    } while (!_animation->GetBool("IsComplete"));
}

void TarnSceneMotionFadeInOut::OnAnimationEnd() {
    if (_animation) _animation->SetBool("IsComplete", true);
}

}  // namespace TarnFramework::SceneManager::Motion
