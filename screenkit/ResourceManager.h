#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

// The sprite cache of the card faces and level-map cells: filled once per run by the first
// Load, never emptied, so every screen after the first gets its sprites without a disk read.
class ResourceManager {
public:
    static void Load();
    // The sprite cached under `path`, or none when the path was never loaded (or names no sprite).
    static std::shared_ptr<Engine::Sprite> GetSprite(const std::string& path);

    static bool IsLoaded() { return _initalized; }
    static std::size_t CachedCount() { return _sprites.size(); }

private:
    static void LoadCard();
    static void LoadCell();
    static void LoadPaths(const std::vector<const char*>& paths);

    static inline std::map<std::string, std::shared_ptr<Engine::Sprite>> _sprites;
    static inline bool _initalized = false;
};
