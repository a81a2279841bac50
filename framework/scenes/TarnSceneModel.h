#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/scenes/TarnAsset.h"

namespace TarnFramework::SceneManager {

// One scene of the scene list. Its root node carries the scene's name.
struct TarnSceneModel {
    std::string Name;
    std::int32_t BuildIndex = 0;
    // Loaded before the scene comes and dropped after it goes.
    std::vector<ResourcesManagement::TarnAsset> PreloadingAssets;
    // The layout's path, for people reading the list; the layout is found by Name.
    std::string Path;

    bool operator==(const TarnSceneModel&) const = default;
};

}  // namespace TarnFramework::SceneManager
