#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Sprite;
class SpriteSheet;
class AudioClip;
class NodeTemplate;

// Assets by path without extension, relative to the assets folder ("MainGame/Card/Heart").
//
// The assets folder is AssetsFolder's; `SetAssetsDir` changes it (the `--assets-dir` option)
// and forgets what was read from the old one.
//
// Sprites are tried as .svg, then .png. SVG files go through the image library's built-in
// rasteriser, which draws paths, shapes, fills, strokes, gradients and opacity but NOT <text>
// elements: letters in a picture must be paths, or the picture a PNG.
// Audio clips are tried as .wav, then .ogg; setting assets and scene layouts are .json.
//
// A path with nothing behind it gives none (nullptr / nullopt) and one warning line per path.
// Loaded sprites and clips are cached by path; a sprite stays while anything holds it or
// until `ReleaseUnusedSprites`, clips for the rest of the run. Thread-safe.
class Resources {
public:
    static std::filesystem::path AssetsDir();
    // An empty path goes back to the default search.
    static void SetAssetsDir(std::filesystem::path dir);

    // The first existing "<assets>/<path><extension>", trying the extensions in order.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);

    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // The sprite of `path` if it is decoded and cached already; none otherwise. Decodes nothing.
    static std::shared_ptr<Sprite> CachedSprite(std::string_view path);
    // Starts decoding a sprite on a worker thread, so that the `LoadSprite` of its first draw
    // finds it decoded, or waits only for the rest. Vector art only (the slow kind). Decoded at
    // the screen's size of this moment, as `LoadSprite` would be now.
    static void PrefetchSprite(std::string_view path);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

    // "<assets>/<path>" when it is a folder; none otherwise (not reported).
    static std::optional<std::filesystem::path> FindFolder(std::string_view path);
    // Every sprite of the folder at `path`, by file stem, each loaded as `LoadSprite` would. Two
    // files of one stem: the sprite extension order picks one, with a warning. A path that is no
    // folder gives none and one warning.
    static std::shared_ptr<const SpriteSheet> LoadSpriteSheet(std::string_view path);
    // The template at `path` ("Templates/Chip"), parsed on first use and kept: instantiate it as
    // often as needed. None, with one warning, when there is no such file; none, with the load
    // error, when it does not load. Main thread: parsing creates components.
    static std::shared_ptr<const NodeTemplate> LoadTemplate(std::string_view path);

    // Forgets the cached sprites that nothing outside the cache holds, so the pictures of a
    // scene that is gone do not stay decoded for the rest of the run; paths known to be missing
    // stay known. Those asked for last are kept while the pixels of every sprite cached, held
    // or not, stay within the budget: going back to the scene just left decodes nothing again,
    // and a scene that needs more than the budget keeps all it holds. A sprite asked for ahead
    // and not used yet lives through one release: a scene asks ahead while it loads, so its
    // sprites outlive the release that ends the scene before it and go with the one that ends
    // it. Returns how many decoded sprites went.
    static std::size_t ReleaseUnusedSprites();

    // The scenes' pictures come to about 40 MB together at one pixel per unit, four times that at
    // two; the largest scene's to about 20 MB. The default keeps those of the last few scenes
    // seen. What is kept and not held costs its pixels only, the renderers dropping their
    // textures of it.
    static constexpr std::size_t DefaultSpriteBudgetBytes = std::size_t{32} << 20;
    // In pixels at one pixel per unit: on a screen that rasterises vector art finer, the budget
    // grows with the square of the scale.
    static void SetSpriteBudget(std::size_t pixelBytes);

    struct SpriteCacheUse {
        std::size_t sprites = 0;          // decoded sprites in the cache
        std::size_t pixelBytes = 0;       // their pixels
        std::size_t ahead = 0;            // asked for ahead and not used yet, decoded or not
        std::size_t aheadPixelBytes = 0;  // pixels of those decoded already
    };
    static SpriteCacheUse SpriteCache();

    // Forgets the cached sprites, clips and templates (and which missing paths were already
    // reported).
    static void ClearCache();
};

}  // namespace Engine
