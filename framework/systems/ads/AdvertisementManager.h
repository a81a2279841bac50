#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

// Boots the director's advertisement system when its node is created: loads the configuration
// at "_configPath" (a setting-asset path set in the layout) and runs the system. The back ends
// are registered before, since running connects only those there already.
class AdvertisementManager final : public Engine::Component {
public:
    // For a manager built in code; a layout sets the path through its fields.
    explicit AdvertisementManager(std::string configPath = {}) : _configPath(std::move(configPath)) {}

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    std::string _configPath;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
