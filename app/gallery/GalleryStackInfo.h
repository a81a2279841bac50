#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace TarnFramework::SceneManager {
class TarnSceneManager;
}

namespace Gallery {

// Shows on the Label of its node what the scene stack holds: the history of pushed scenes, the
// loaded scenes in load order and in draw order, and the depth of each scene's main camera.
class GalleryStackInfo final : public Engine::Component {
public:
    void Update(float deltaSeconds) override;

private:
    static std::string Describe(const TarnFramework::SceneManager::TarnSceneManager& manager);
};

}  // namespace Gallery
