#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace TarnFramework::SceneManager::Motion {

// A scene's show and hide animation, on its root node. The scene manager waits for each
// routine, but no longer than its time plus a grace period.
class TarnSceneMotion : public Engine::Component {
public:
    virtual Engine::Routine PlayShow() = 0;
    virtual Engine::Routine PlayHide() = 0;
    // Seconds the hide / show take.
    virtual float TimePlayHide() const { return 0.25f; }
    virtual float TimePlayShow() const { return 0.25f; }
};

}  // namespace TarnFramework::SceneManager::Motion
