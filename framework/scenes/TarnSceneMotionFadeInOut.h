#pragma once

#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/scene/Object.h"
#include "framework/scenes/TarnSceneMotion.h"

namespace Engine {
class Animator;
}

namespace TarnFramework::SceneManager::Motion {

// Fades a scene in and out through the Animator on its root node (the scene fade controller,
// Animations/SceneFade/SceneFade, or one with the same parameters): the triggers "IsShow" and
// "IsHide" start the clips, and the event "OnAnimationEnd" at each clip's end sets "IsComplete".
// A routine ends only then; the scene manager gives up on one whose clip lacks the event.
class TarnSceneMotionFadeInOut : public TarnSceneMotion, public Engine::AnimationEventReceiver {
public:
    void Awake() override;

    Engine::Routine PlayShow() override;
    Engine::Routine PlayHide() override;
    // The clips' end event.
    void OnAnimationEnd();
    bool OnAnimationEvent(std::string_view name) override;

private:
    Engine::Routine Play(std::string_view trigger);

    Engine::Ref<Engine::Animator> _animation;
};

}  // namespace TarnFramework::SceneManager::Motion
