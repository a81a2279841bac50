/*
 * Reads the scene list from its JSON setting file and answers lookups by name or build index.
 * Reading has two stages: the row readers first collect plain values, then FromJson turns the type
 * names into AssetsType values and builds the models. A list of the wrong shape is rejected as a
 * whole, while an unknown asset type costs only that one preload.
 */
#include "framework/scenes/TarnSceneData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

namespace TarnFramework::SceneManager {

namespace {

using ResourcesManagement::AssetsType;
using ResourcesManagement::TarnAsset;

// The type as written, kept until the whole list has been read.
struct AssetRow {
    std::string Type;
    std::string Path;
};

// The model's PreloadingAssets stay empty while reading; FromJson fills them from `assets`
// afterwards.
struct SceneRow {
    TarnSceneModel model;
    std::vector<AssetRow> assets;
};

void ReadAsset(Engine::AssetFields& fields, AssetRow& row) {
    fields.Read("Type", row.Type);
    fields.Read("Path", row.Path);
}

void ReadScene(Engine::AssetFields& fields, SceneRow& row) {
    fields.Read("Name", row.model.Name);
    fields.Read("BuildIndex", row.model.BuildIndex);
    fields.Read("Path", row.model.Path);
    fields.ReadList("PreloadingAssets", row.assets, &ReadAsset);
}

// A missing file is no scene list at all: the manager reports that itself.
std::optional<TarnSceneData> ReadFile() {
    if (auto json = Engine::SettingAsset::ReadJson(TarnSceneData::Path))
        return TarnSceneData::FromJson(*json);
    return std::nullopt;
}

}  // namespace

const TarnSceneData* TarnSceneData::LoadAsset() {
    const auto* loaded = Engine::SettingAsset::Load<std::optional<TarnSceneData>>(Path, &ReadFile);
    // The first dereference reaches the cached optional and the second its value, so the caller
    // gets a pointer into the cache and must not delete it.
    return loaded->has_value() ? &**loaded : nullptr;
}

std::optional<TarnSceneData> TarnSceneData::FromJson(const nlohmann::json& json) {
    std::vector<SceneRow> rows;
    Engine::AssetFields fields(json, std::string(Path));
    fields.ReadList("SceneDatas", rows, &ReadScene);
    // Checked after the whole list has been read and before any row is used, so no half-read scene
    // gets out.
    if (!fields.OkOrLogged()) return std::nullopt;
    TarnSceneData data;
    for (SceneRow& row : rows) {
        for (const AssetRow& asset : row.assets) {
            if (auto type = ResourcesManagement::ParseAssetsType(asset.Type)) {
                row.model.PreloadingAssets.push_back(TarnAsset{*type, asset.Path});
            } else {
                Engine::Log::Error("Setting asset " + std::string(Path) + ": scene \"" + row.model.Name +
                                   "\" preloads \"" + asset.Path + "\" of unknown type \"" + asset.Type +
                                   "\"; it is left out");
            }
        }
        // The model is moved only after its assets are done, because the log line above still
        // needs its name.
        data.SceneDatas.push_back(std::move(row.model));
    }
    return data;
}

const TarnSceneModel* TarnSceneData::GetSceneByName(std::string_view name) const {
    // A linear search in file order, so with duplicate names the later entries are not reachable
    // this way.
    for (const auto& scene : SceneDatas)
        if (scene.Name == name) return &scene;
    return nullptr;
}

const TarnSceneModel* TarnSceneData::GetSceneByIndex(std::int32_t buildIndex) const {
    for (const auto& scene : SceneDatas)
        if (scene.BuildIndex == buildIndex) return &scene;
    return nullptr;
}

}  // namespace TarnFramework::SceneManager
