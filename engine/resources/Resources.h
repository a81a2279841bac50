#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Sprite;
class AudioClip;

// Assets by path without extension, relative to the assets folder ("MainGame/Card/Heart").
//
// The assets folder is, in order: the one set with `SetAssetsDir` (the `--assets-dir`
// option), the environment variable BLACKJACK_ASSETS, ../share/blackjack/assets beside the
// executable (an installed game), and finally the source tree's assets folder.
//
// Sprites are tried as .svg, then .png. SVG files go through the image library's built-in
// rasteriser, which draws paths, shapes, fills, strokes, gradients and opacity but NOT <text>
// elements: letters in a picture must be paths, or the picture a PNG.
// Audio clips are tried as .wav, then .ogg; setting assets and scene layouts are .json.
//
// A path with nothing behind it gives none (nullptr / nullopt) and one warning line per path.
// Loaded sprites and clips are cached by path for the rest of the run. Thread-safe.
class Resources {
public:
    static std::filesystem::path AssetsDir();
    // An empty path goes back to the default search.
    static void SetAssetsDir(std::filesystem::path dir);

    // The first existing "<assets>/<path><extension>", trying the extensions in order.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);

    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Starts decoding a sprite on a worker thread, so that the `LoadSprite` of its first draw
    // finds it decoded, or waits only for the rest. Vector art only (the slow kind). Decoded at
    // the screen's size of this moment, as `LoadSprite` would be now.
    static void PrefetchSprite(std::string_view path);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    // A parsed JSON asset; none when the file is missing or is not valid JSON (logged).
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // Forgets the cached sprites and clips (and which missing paths were already reported).
    static void ClearCache();
};

}  // namespace Engine
