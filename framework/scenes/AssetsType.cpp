/*
 * Maps asset types to their names and back through one table, so both directions agree.
 */
#include "framework/scenes/AssetsType.h"

#include <array>
#include <utility>

namespace TarnFramework::SceneManager::ResourcesManagement {

namespace {

// The row count is part of the type: a new enumerator needs its row here and a larger count.
constexpr std::array<std::pair<AssetsType, std::string_view>, 6> Names{{
    {AssetsType::Texture, "Texture"},
    {AssetsType::Atlas, "Atlas"},
    {AssetsType::Prefab, "Prefab"},
    {AssetsType::Text, "Text"},
    {AssetsType::Sound, "Sound"},
    {AssetsType::Bundle, "Bundle"},
}};

}  // namespace

std::string_view AssetsTypeName(AssetsType type) {
    for (const auto& [value, name] : Names)
        if (value == type) return name;
    return "Unknown";
}

// The match is exact, so "texture" gives none.
std::optional<AssetsType> ParseAssetsType(std::string_view name) {
    for (const auto& [value, known] : Names)
        if (known == name) return value;
    return std::nullopt;
}

}  // namespace TarnFramework::SceneManager::ResourcesManagement
