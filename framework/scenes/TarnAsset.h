#pragma once

#include <string>

#include "framework/scenes/AssetsType.h"

namespace TarnFramework::SceneManager::ResourcesManagement {

// One entry of a scene's preload list.
struct TarnAsset {
    AssetsType Type = AssetsType::Texture;
    // In the assets folder, without extension ("Gallery/Backdrop").
    std::string Path;

    bool operator==(const TarnAsset&) const = default;
};

}  // namespace TarnFramework::SceneManager::ResourcesManagement
