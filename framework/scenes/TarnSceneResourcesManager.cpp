/*
 * Loads the assets a scene lists ahead of use and keeps them in one map, by asset type and then by
 * path, so that the getters answer from memory and never load anything themselves. LoadAsync sorts
 * the list by type and hands each group to its loader; what a loader obtains goes through
 * AddDataToMap into _resourcesMap. The getters look there under the same path the list used, and a
 * miss is logged and gives null. Entries stay until Unload or UnloadAll drops them.
 */
#include "framework/scenes/TarnSceneResourcesManager.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"

namespace TarnFramework::SceneManager::ResourcesManagement {

namespace {

// Resources tries sprites in this order; a folder holding both kinds of a stem gets this one.
constexpr std::string_view SpriteExtensions[] = {".svg", ".png"};

// The format must contain "{0}": without it find returns npos and replace throws
// std::out_of_range. Only the first "{0}" is filled in.
std::string Quoted(std::string_view format, std::string_view name) {
    std::string line(format);
    line.replace(line.find("{0}"), 3, name);
    return line;
}

// Takes the path without its extension, so "Popup" asks for "Popup.json". The error code makes a
// failed file check count as "not there" instead of throwing.
bool TemplateExists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(Engine::SceneLoader::Resolve(std::string(path) + ".json"), error);
}

}  // namespace

// The list is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first wait. Groups run one after another in the order their types first
// appear: texture A, sound B, texture C loads A and C, then B.
Engine::Routine TarnSceneResourcesManager::LoadAsync(std::vector<TarnAsset> assets) {
    std::vector<std::pair<AssetsType, std::vector<std::string>>> groups;
    for (const TarnAsset& asset : assets) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& entry) { return entry.first == asset.Type; });
        // Inserting may move the vector's storage, so the iterator has to be taken again from
        // insert before it is used below.
        if (group == groups.end()) group = groups.insert(groups.end(), {asset.Type, {}});
        group->second.push_back(asset.Path);
    }
    for (auto& [type, paths] : groups) {
        switch (type) {
            case AssetsType::Texture:
                co_await LoadTextures(std::move(paths));
                break;
            case AssetsType::Prefab:
                co_await LoadPrefabs(std::move(paths));
                break;
            case AssetsType::Sound:
                co_await LoadSounds(std::move(paths));
                break;
            case AssetsType::Atlas:
                // Not a routine: all the listed folders are read and their sprites loaded without
                // giving up the frame, which is also why a reference is enough here.
                LoadAtlases(paths);
                break;
            // Nothing to load: a text is read where it is used, and bundles are not packed.
            case AssetsType::Text:
            case AssetsType::Bundle:
                break;
        }
    }
    // Lists everything now held, including assets from earlier loads.
    Engine::Log::Info("Load :\n" + ToString());
}

Engine::Routine TarnSceneResourcesManager::LoadTextures(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        // Checked first: the resources' own warning about a missing path is not for preloads.
        if (!Engine::Resources::Find(path, {".svg", ".png"})) continue;
        // The wait between prefetch and load also spreads the work, one texture per frame at most.
        // A sprite that comes back null is not stored, so GetTexture reports it as not loaded.
        Engine::Resources::PrefetchSprite(path);
        co_await Engine::NextFrame{};
        if (auto sprite = Engine::Resources::LoadSprite(path))
            AddDataToMap(AssetsType::Texture, path, sprite);
    }
}

Engine::Routine TarnSceneResourcesManager::LoadPrefabs(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        // A path with no template is skipped silently, while a template that exists but fails to
        // load is logged below.
        if (!TemplateExists(path)) continue;
        co_await Engine::NextFrame{};
        // Catching inside the loop lets the remaining prefabs load after a bad one.
        try {
            Prefab prefab = Engine::SceneLoader::LoadTemplate(path);
            AddDataToMap(AssetsType::Prefab, path, std::move(prefab));
        } catch (const Engine::SceneLoadError& error) {
            Engine::Log::Error(error.what());
        }
    }
}

Engine::Routine TarnSceneResourcesManager::LoadSounds(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        if (!Engine::Resources::Find(path, {".wav", ".ogg"})) continue;
        co_await Engine::NextFrame{};
        if (auto clip = Engine::Resources::LoadAudioClip(path)) AddDataToMap(AssetsType::Sound, path, clip);
    }
}

// Each path is a folder under the assets directory and becomes one sheet, its sprites keyed by
// file name without extension. Subfolders are not searched. A folder without sprites still gets an
// entry, with an empty sheet.
void TarnSceneResourcesManager::LoadAtlases(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::filesystem::path folder = Engine::Resources::AssetsDir() / path;
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) continue;
        // Grouping by stem loads each sprite once: coin.svg and coin.png become "coin" with two
        // extensions, giving one warning and one load.
        std::map<std::string, std::set<std::string>> extensionsByStem;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file(error) &&
                std::find(std::begin(SpriteExtensions), std::end(SpriteExtensions), extension) !=
                    std::end(SpriteExtensions))
                extensionsByStem[entry.path().stem().string()].insert(extension);
        }
        SpriteTable sheet;
        for (const auto& [stem, extensions] : extensionsByStem) {
            if (extensions.size() > 1) {
                // Searches the preference array, not the set, whose sorted order would put ".png"
                // first. A match is certain, since only extensions from that array were collected,
                // so the result can be dereferenced.
                const std::string_view used =
                    *std::find_if(std::begin(SpriteExtensions), std::end(SpriteExtensions),
                                  [&found = extensions](std::string_view extension) {
                                      return found.contains(std::string(extension));
                                  });
                Engine::Log::Warning("Sprite sheet \"" + path + "\" has more than one sprite \"" + stem +
                                     "\"; the " + std::string(used) + " one is used");
            }
            if (auto sprite = Engine::Resources::LoadSprite(path + "/" + stem)) sheet.emplace(stem, sprite);
        }
        AddDataToMap(AssetsType::Atlas, path, std::move(sheet));
    }
}

// The first asset stored under a type and path stays; a later one is logged and dropped. The same
// path may exist under two types.
void TarnSceneResourcesManager::AddDataToMap(AssetsType type, const std::string& assetName, Asset asset) {
    auto typeMap = std::find_if(_resourcesMap.begin(), _resourcesMap.end(),
                                [type](const auto& entry) { return entry.first == type; });
    if (typeMap == _resourcesMap.end()) {
        typeMap = _resourcesMap.insert(_resourcesMap.end(), {type, {}});
    } else if (std::any_of(typeMap->second.begin(), typeMap->second.end(),
                           [&](const auto& entry) { return entry.first == assetName; })) {
        Engine::Log::Error("Assets already exits in resources map");
        return;
    }
    typeMap->second.emplace_back(assetName, std::move(asset));
}

// Loads are not counted, so one call drops a path for every scene that lists it; the caller must
// leave out those still needed. Paths that are not held are ignored.
void TarnSceneResourcesManager::Unload(const std::vector<TarnAsset>& assets) {
    for (const TarnAsset& asset : assets) {
        for (auto& [type, paths] : _resourcesMap)
            if (type == asset.Type)
                std::erase_if(paths, [&](const auto& entry) { return entry.first == asset.Path; });
    }
    Engine::Log::Info("Unload : \n" + ToString());
}

void TarnSceneResourcesManager::UnloadAll() {
    _resourcesMap.clear();
}

// The pointer leads into _resourcesMap, so it must not be kept across a load or unload.
const TarnSceneResourcesManager::PathMap* TarnSceneResourcesManager::MapOf(AssetsType type) const {
    for (const auto& [mapType, paths] : _resourcesMap)
        if (mapType == type) return &paths;
    return nullptr;
}

const TarnSceneResourcesManager::Asset* TarnSceneResourcesManager::Find(AssetsType type,
                                                                        std::string_view name) const {
    if (const PathMap* paths = MapOf(type))
        for (const auto& [path, asset] : *paths)
            if (path == name) return &asset;
    return nullptr;
}

std::shared_ptr<Engine::Sprite> TarnSceneResourcesManager::GetTexture(std::string_view name) const {
    const Asset* asset = Find(AssetsType::Texture, name);
    if (!asset) {
        Engine::Log::Error(Quoted("Couldnt find texture name \"{0}\" , did you forget to load it ?", name));
        return nullptr;
    }
    // The type asked for must match what LoadTextures stored, or std::get throws.
    return std::get<std::shared_ptr<Engine::Sprite>>(*asset);
}

// A name is first split at its last slash: "Icons/Shop/coin" means sprite "coin" in sheet
// "Icons/Shop". Failing that, the whole name is sought in every sheet.
std::shared_ptr<Engine::Sprite> TarnSceneResourcesManager::GetSprite(std::string_view name) const {
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        if (const Asset* sheet = Find(AssetsType::Atlas, name.substr(0, slash))) {
            const auto& sprites = std::get<SpriteTable>(*sheet);
            if (auto found = sprites.find(name.substr(slash + 1)); found != sprites.end())
                return found->second;
        }
    }
    // For a bare name held by several sheets, the one loaded first wins.
    if (const PathMap* sheets = MapOf(AssetsType::Atlas)) {
        for (const auto& [path, sheet] : *sheets) {
            const auto& sprites = std::get<SpriteTable>(sheet);
            if (auto found = sprites.find(name); found != sprites.end()) return found->second;
        }
    }
    Engine::Log::Error(Quoted("Couldnt find sprite name \"{0}\" , did you forget to load it ?", name));
    return nullptr;
}

// The node stays owned by the map, so callers should not hold the pointer past the unloading of
// its path.
const Engine::Node* TarnSceneResourcesManager::GetPrefab(std::string_view name) const {
    const Asset* asset = Find(AssetsType::Prefab, name);
    if (!asset) {
        Engine::Log::Error(Quoted("Couldnt find prefab name \"{0}\" , did you forget to load it ?", name));
        return nullptr;
    }
    return std::get<Prefab>(*asset).get();
}

std::shared_ptr<Engine::AudioClip> TarnSceneResourcesManager::GetSound(std::string_view name) const {
    const Asset* asset = Find(AssetsType::Sound, name);
    if (!asset) {
        Engine::Log::Error(Quoted("Couldnt find sound name \"{0}\" , did you forget to load it ?", name));
        return nullptr;
    }
    return std::get<std::shared_ptr<Engine::AudioClip>>(*asset);
}

// An atlas gives a single line, without its sprites.
std::string TarnSceneResourcesManager::ToString() const {
    std::string text;
    for (const auto& [type, paths] : _resourcesMap)
        for (const auto& [path, asset] : paths)
            text += "Type \"" + std::string(AssetsTypeName(type)) + "\" - Name \"" + path + "\" \n";
    return text;
}

}  // namespace TarnFramework::SceneManager::ResourcesManagement
