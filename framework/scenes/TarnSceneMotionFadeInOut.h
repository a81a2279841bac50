#pragma once

#include <string_view>

#include "framework/scenes/TarnSceneMotion.h"

namespace TarnFramework::SceneManager::Motion {

class TarnSceneAnimator;

// Fades a scene in and out through the state machine on its root: the triggers "IsShow" and
// "IsHide" start the clips, and an event at each clip's end calls OnAnimationEnd, which sets
// "IsComplete". A routine ends only then.
class TarnSceneMotionFadeInOut : public TarnSceneMotion {
public:
    void Awake() override;

    Engine::Routine PlayShow() override;
    Engine::Routine PlayHide() override;
    // The clips' end event.
    void OnAnimationEnd();

    // For scenes built in code; Awake takes the node's own otherwise.
    void SetAnimation(TarnSceneAnimator* animation) { _animation = animation; }

private:
    Engine::Routine Play(std::string_view trigger);

    TarnSceneAnimator* _animation = nullptr;
};

}  // namespace TarnFramework::SceneManager::Motion
