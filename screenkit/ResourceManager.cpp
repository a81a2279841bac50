#include "screenkit/ResourceManager.h"

#include <iterator>
#include <vector>

#include "engine/resources/Resources.h"
#include "screenkit/PathResource.h"

using Constant::PathResource;

void ResourceManager::Load() {
    if (_initalized) return;
    LoadCard();
    LoadCell();
    _initalized = true;
}

std::shared_ptr<Engine::Sprite> ResourceManager::GetSprite(const std::string& path) {
    auto found = _sprites.find(path);
    return found == _sprites.end() ? nullptr : found->second;
}

void ResourceManager::LoadCard() {
    std::vector<const char*> paths = {PathResource::ClubSuit,        PathResource::DiamondSuit,
                                      PathResource::HeartSuit,       PathResource::SpadeSuit,
                                      PathResource::JackBlackImage,  PathResource::JackRedImage,
                                      PathResource::QueenBlackImage, PathResource::QueenRedImage,
                                      PathResource::KingRedImage,    PathResource::KingBlackImage};
    paths.insert(paths.end(), std::begin(PathResource::Numbers), std::end(PathResource::Numbers));
    LoadPaths(paths);
}

void ResourceManager::LoadCell() {
    LoadPaths({PathResource::CellLock, PathResource::CellPass, PathResource::CellCurrent});
}

// All asked for ahead first, so that the worker threads draw them side by side while this
// thread takes them in turn. A path with no sprite behind it is still cached (as none), so a
// later GetSprite of it answers from the cache like any other.
void ResourceManager::LoadPaths(const std::vector<const char*>& paths) {
    for (const char* path : paths) Engine::Resources::PrefetchSprite(path);
    for (const char* path : paths) _sprites.emplace(path, Engine::Resources::LoadSprite(path));
}
