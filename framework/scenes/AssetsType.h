#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace TarnFramework::SceneManager::ResourcesManagement {

// The kind of a preloaded asset; the values are those of the scene list files.
enum class AssetsType : std::int32_t { Texture = 0, Atlas = 1, Prefab = 2, Text = 3, Sound = 4, Bundle = 5 };

// The enumerator's name, as scene lists write it and the resources map lists it.
std::string_view AssetsTypeName(AssetsType type);
// The type of an enumerator name; none for any other text.
std::optional<AssetsType> ParseAssetsType(std::string_view name);

}  // namespace TarnFramework::SceneManager::ResourcesManagement
