#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/scenes/TarnSceneModel.h"

namespace TarnFramework::SceneManager {

// The scene list: every scene the scene manager may push or add.
struct TarnSceneData {
    static constexpr std::string_view Path = "GameSetting/TarnSceneSettingData";

    std::vector<TarnSceneModel> SceneDatas;

    // The list from its file, cached for the process; none when there is no usable file.
    static const TarnSceneData* LoadAsset();
    // None (logged) when the JSON is not of this asset's shape. A preload of a type no loader
    // knows is left out, with a log line.
    static std::optional<TarnSceneData> FromJson(const nlohmann::json& json);

    // The first entry of that exact name / build index; none when there is none.
    const TarnSceneModel* GetSceneByName(std::string_view name) const;
    const TarnSceneModel* GetSceneByIndex(std::int32_t buildIndex) const;

    bool operator==(const TarnSceneData&) const = default;
};

}  // namespace TarnFramework::SceneManager
