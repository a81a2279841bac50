#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Sprite;

// The sprites of one folder by file stem: a folder "Gallery/Icons" holding Star.svg and
// Ring.png is the table {"Ring", "Star"}. Files of other kinds and sub-folders are not part of
// it. Made by Resources::LoadSpriteSheet.
class SpriteSheet {
public:
    using Table = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

    SpriteSheet(std::string path, Table sprites);

    // The folder's path relative to the assets folder.
    const std::string& Path() const { return _path; }
    const Table& Sprites() const { return _sprites; }
    // The sprite of file stem `name`; none when the folder has no such sprite.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::string _path;
    Table _sprites;
};

}  // namespace Engine
