#include "screenkit/ResourceManager.h"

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
    for (const char* path :
         {PathResource::ClubSuit, PathResource::DiamondSuit, PathResource::HeartSuit, PathResource::SpadeSuit,
          PathResource::JackBlackImage, PathResource::JackRedImage, PathResource::QueenBlackImage,
          PathResource::QueenRedImage, PathResource::KingRedImage, PathResource::KingBlackImage})
        LoadPath(path);
    for (const char* path : PathResource::Numbers) LoadPath(path);
}

void ResourceManager::LoadCell() {
    for (const char* path : {PathResource::CellLock, PathResource::CellPass, PathResource::CellCurrent})
        LoadPath(path);
}

// A path with no sprite behind it is still cached (as none), so a later GetSprite of it
// answers from the cache like any other.
void ResourceManager::LoadPath(const char* path) {
    _sprites.emplace(path, Engine::Resources::LoadSprite(path));
}
