#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace TarnFramework::SceneManager::Automation {

// The base of a managed scene's own logic, on the scene's root node. The scene manager calls
// these as scenes come and go; `data` is what the push, add or pop was given, untouched.
// The base only logs.
class TarnSceneController : public Engine::Component {
public:
    // On the new scene, once it is in the stacks (no data for the first scene).
    virtual void OnSceneLoaded(const std::any& data);
    // On each scene a push replaces, and on a removed added scene.
    virtual void OnSceneUnLoaded();
    // On the top-most scene when `child` is added over it.
    virtual void OnSceneAdded(TarnSceneController* child);
    // On the new top-most scene once the added scene over it has gone.
    virtual void OnSceneRemoved(const std::any& data);
    // Right after OnSceneRemoved, on the same scene.
    virtual void OnSceneBeingActive(const std::any& data);
    // On the top-most scene right after OnSceneAdded.
    virtual void OnSceneBeingDeactive();
};

}  // namespace TarnFramework::SceneManager::Automation
