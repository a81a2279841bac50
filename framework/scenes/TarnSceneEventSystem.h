#pragma once

#include "engine/scene/Component.h"

namespace TarnFramework::SceneManager::Automation {

// Stands for the application's one pointer event system in managed scenes: every scene may
// carry one, and only the first created stays (kept across loads); later ones remove
// themselves. The routing itself is the engine's, which has one event system per application.
class TarnSceneEventSystem : public Engine::Component {
public:
    void Awake() override;

    // The one that stayed; none before the first.
    static TarnSceneEventSystem* Instance();
};

}  // namespace TarnFramework::SceneManager::Automation
