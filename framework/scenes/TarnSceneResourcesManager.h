#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/scenes/TarnAsset.h"
#include "services/DefaultInstance.h"

namespace Engine {
class AudioClip;
class Node;
class Sprite;
}  // namespace Engine

namespace TarnFramework::SceneManager::ResourcesManagement {

// The assets a scene lists as preloads, kept by type and path until the scene goes:
//
//     co_await TarnSceneResourcesManager::Default().LoadAsync(model.PreloadingAssets);
//     auto backdrop = TarnSceneResourcesManager::Default().GetTexture("Gallery/Backdrop");
//
// No reference counting: unloading a path drops it whoever else listed it, so the scene
// manager unloads only the paths no remaining scene lists.
class TarnSceneResourcesManager : public Singleton::DefaultInstance<TarnSceneResourcesManager> {
public:
    // A sprite folder: file stem -> sprite.
    using SpriteTable = std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>;
    // A parsed template, instantiated with Node::Clone.
    using Prefab = std::shared_ptr<const Engine::Node>;
    using Asset = std::variant<std::shared_ptr<Engine::Sprite>, SpriteTable, Prefab,
                               std::shared_ptr<Engine::AudioClip>>;

    // Loads the list type by type (types in the order of their first entries, paths in list
    // order), one request at a time, then logs the map. A path with nothing behind it is skipped.
    Engine::Routine LoadAsync(std::vector<TarnAsset> assets);
    // Drops the list's paths from the map (missing ones are no error), then logs the map.
    void Unload(const std::vector<TarnAsset>& assets);
    void UnloadAll();

    // None, with an error line, when the path was not loaded under that type.
    std::shared_ptr<Engine::Sprite> GetTexture(std::string_view name) const;
    // "sheetPath/spriteName" in that sheet first, else a sprite of that stem in the loaded
    // sheets in load order.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view name) const;
    const Engine::Node* GetPrefab(std::string_view name) const;
    std::shared_ptr<Engine::AudioClip> GetSound(std::string_view name) const;

    // One line per stored asset, types in the order their maps were made, paths in the order
    // they were added: "Type \"Texture\" - Name \"Gallery/Backdrop\" \n".
    std::string ToString() const;

private:
    using PathMap = std::vector<std::pair<std::string, Asset>>;

    Engine::Routine LoadTextures(std::vector<std::string> paths);
    Engine::Routine LoadPrefabs(std::vector<std::string> paths);
    Engine::Routine LoadSounds(std::vector<std::string> paths);
    void LoadAtlases(const std::vector<std::string>& paths);
    void AddDataToMap(AssetsType type, const std::string& assetName, Asset asset);
    const PathMap* MapOf(AssetsType type) const;
    const Asset* Find(AssetsType type, std::string_view name) const;

    std::vector<std::pair<AssetsType, PathMap>> _resourcesMap;
};

}  // namespace TarnFramework::SceneManager::ResourcesManagement
