/*
 * Looks sprites up by stem in an ordered table whose transparent comparator takes a string_view
 * without building a string.
 */
#include "engine/resources/SpriteSheet.h"

namespace Engine {

SpriteSheet::SpriteSheet(std::string path, Table sprites)
    : _path(std::move(path)), _sprites(std::move(sprites)) {}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

}  // namespace Engine
