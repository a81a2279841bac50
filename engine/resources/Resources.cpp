#include "engine/resources/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/RasterCache.h"
#include "engine/resources/SpriteSheet.h"
#include "engine/resources/SvgDeclaredSize.h"
#include "engine/resources/SvgRasteriser.h"
#include "engine/resources/WorkerPool.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

namespace {

// Vector art is rasterised at the screen's pixels-per-unit so it stays sharp, but never
// coarser than one pixel per unit nor finer than two (memory).
constexpr float _MAX_SVG_SCALE = 2.0f;

// Tried in this order: a path with both files is the vector art.
const std::initializer_list<std::string_view> _SPRITE_EXTENSIONS = {".svg", ".png"};

unsigned WorkerCount() {
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

struct State {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    // Never freed: a prototype's components end through the scene engine's hooks, which may be
    // gone at the process's exit. Emptied by ClearCache.
    std::map<std::string, std::shared_ptr<const NodeTemplate>, std::less<>>& templates =
        *new std::map<std::string, std::shared_ptr<const NodeTemplate>, std::less<>>;
    std::set<std::string, std::less<>> reportedMissing;
    // Sprites asked for ahead of their first use, being decoded by the workers. The worker lets
    // go of `decoded` before it says it is `done`: once taken from here, a sprite is held by
    // nothing a worker still has, so a release right after its first use sees its true holders.
    struct Ahead {
        std::shared_ptr<std::shared_ptr<Sprite>> decoded;
        std::shared_future<void> done;
        // Taken by the first thread to begin the decode: a worker, or the thread that asks for
        // the sprite before any worker has come to it, which then decodes it itself.
        std::shared_ptr<std::atomic<bool>> begun;
        float scale;                   // the screen's of the moment it was asked for
        std::uint64_t askedAtRelease;  // `releases` when last asked for
    };
    std::map<std::string, Ahead, std::less<>> pending;
    std::uint64_t releases = 0;  // calls of ReleaseUnusedSprites so far
    // When each cached sprite was last asked for, on a counter of asks: the sprites nobody holds
    // are kept from the most recently asked for, as long as the budget allows.
    std::map<std::string, std::uint64_t, std::less<>> lastAsked;
    std::uint64_t asks = 0;
    std::size_t budget = Resources::DefaultSpriteBudgetBytes;
    // Declared last: destroyed first, so no worker outlives the maps above.
    WorkerPool workers{WorkerCount()};
};

State& Shared() {
    static State state;
    return state;
}

std::size_t PixelBytes(const Sprite& sprite) {
    return static_cast<std::size_t>(sprite.Pixels()->pitch) * static_cast<std::size_t>(sprite.Pixels()->h);
}

// Call with the mutex held.
void NoteAsked(State& state, std::string_view path) {
    if (auto it = state.lastAsked.find(path); it != state.lastAsked.end())
        it->second = ++state.asks;
    else
        state.lastAsked.emplace(std::string(path), ++state.asks);
}

// Call with the mutex held.
void ReportMissing(State& state, std::string_view kind, std::string_view path) {
    if (state.reportedMissing.insert(std::string(path)).second)
        Log::Warning("Resources: no " + std::string(kind) + " at \"" + std::string(path) + "\"");
}

float SvgScale() {
    return std::clamp(Canvas::ScaleFactor(), 1.0f, _MAX_SVG_SCALE);
}

// One pixel format for every sprite keeps the renderers' texture uploads simple. Frees `pixels`.
SDL_Surface* ToSpriteFormat(SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(pixels);
    return argb;
}

SDL_Surface* DrawSvg(const std::string& document, const std::optional<Vector2>& declared, float scale,
                     Vector2& nativeSize) {
    WorkerPool* helpers = &Shared().workers;
    // Rasterising large art costs tens of milliseconds: the declared size spares a first pass
    // made only to learn the natural size.
    if (declared) {
        nativeSize = *declared;
    } else {
        SDL_Surface* natural = SvgRasteriser::Draw(document, 0, 0, helpers);
        if (!natural) return nullptr;
        nativeSize = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
        if (scale <= 1.0f) return natural;
        SDL_FreeSurface(natural);
    }
    if (scale <= 1.0f) return SvgRasteriser::Draw(document, 0, 0, helpers);
    return SvgRasteriser::Draw(document, static_cast<int>(std::lround(nativeSize.x * scale)),
                               static_cast<int>(std::lround(nativeSize.y * scale)), helpers);
}

// Through the raster cache when the document declares its size, which then gives the pixel size
// before anything is drawn; art that does not is drawn every time.
SDL_Surface* LoadSvg(const std::filesystem::path& file, float scale, Vector2& nativeSize) {
    std::ifstream in(file, std::ios::binary);
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Vector2> declared = SvgDeclaredSize(document);
    int width = 0;
    int height = 0;
    if (declared) {
        width = static_cast<int>(std::lround(declared->x * std::max(scale, 1.0f)));
        height = static_cast<int>(std::lround(declared->y * std::max(scale, 1.0f)));
        if (SDL_Surface* cached = RasterCache::Load(document, width, height)) {
            nativeSize = *declared;
            return cached;
        }
    }
    SDL_Surface* pixels = ToSpriteFormat(DrawSvg(document, declared, scale, nativeSize));
    if (pixels && declared && pixels->w == width && pixels->h == height)
        RasterCache::Store(document, *pixels);
    return pixels;
}

// `svgScale` is read by the caller: the screen's size belongs to the main thread. None when the
// file cannot be decoded; SDL's error text of the calling thread says why.
std::shared_ptr<Sprite> DecodeSprite(std::string_view path, const std::filesystem::path& file,
                                     float svgScale) {
    Vector2 nativeSize;
    SDL_Surface* pixels = nullptr;
    if (file.extension() == ".svg") {
        pixels = LoadSvg(file, svgScale, nativeSize);
    } else {
        pixels = ToSpriteFormat(IMG_Load(file.c_str()));
        if (pixels) nativeSize = {static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    }
    if (!pixels) return nullptr;
    return std::make_shared<Sprite>(std::string(path), pixels, nativeSize);
}

}  // namespace

std::filesystem::path Resources::AssetsDir() {
    return AssetsFolder::Path();
}

void Resources::SetAssetsDir(std::filesystem::path dir) {
    AssetsFolder::Set(std::move(dir));
    ClearCache();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    if (path.empty()) return std::nullopt;
    auto base = AssetsDir() / std::filesystem::path(path);
    std::error_code error;
    for (auto extension : extensions) {
        auto file = base;
        file += extension;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    State& state = Shared();
    std::optional<State::Ahead> ahead;
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.sprites.find(path); it != state.sprites.end()) {
            NoteAsked(state, path);
            return it->second;
        }
        if (auto it = state.pending.find(path); it != state.pending.end()) ahead = it->second;
    }
    std::shared_ptr<Sprite> sprite;
    float scale = SvgScale();
    if (ahead && ahead->begun->exchange(true)) {
        // A large picture is drawn in parts: this thread takes some rather than sit idle.
        state.workers.WaitHelping(ahead->done);
        sprite = *ahead->decoded;
    } else if (ahead) {
        // No worker has come to it yet: drawn here rather than waited for, at the size it was
        // asked for.
        scale = ahead->scale;
    }
    // A failed decode ahead is tried again here: the reason is SDL's error text of the
    // failing thread, and the log line belongs to the thread that asked.
    std::optional<std::filesystem::path> file;
    if (!sprite) {
        file = Find(path, _SPRITE_EXTENSIONS);
        if (file) sprite = DecodeSprite(path, *file, scale);
        if (file && !sprite)
            Log::Error("Resources: cannot decode \"" + file->string() + "\": " + SDL_GetError());
    }
    std::lock_guard lock(state.mutex);
    state.pending.erase(std::string(path));
    if (!sprite && !file) ReportMissing(state, "sprite", path);
    // Missing paths are cached as none too, so a later look-up costs no file system search.
    NoteAsked(state, path);
    return state.sprites.emplace(std::string(path), sprite).first->second;
}

std::shared_ptr<Sprite> Resources::CachedSprite(std::string_view path) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.sprites.find(path);
    if (it == state.sprites.end()) return nullptr;
    NoteAsked(state, path);
    return it->second;
}

void Resources::PrefetchSprite(std::string_view path) {
    State& state = Shared();
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.pending.find(path); it != state.pending.end()) {
            it->second.askedAtRelease = state.releases;
            return;
        }
        if (state.sprites.contains(path)) return;
    }
    // Pictures are cheap to decode; only vector art is worth a worker. A missing path is left
    // to `LoadSprite`, which reports it.
    auto file = Find(path, _SPRITE_EXTENSIONS);
    if (!file || file->extension() != ".svg") return;
    auto decoded = std::make_shared<std::shared_ptr<Sprite>>();
    auto done = std::make_shared<std::promise<void>>();
    auto begun = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(state.mutex);
    if (state.sprites.contains(path) || state.pending.contains(path)) return;
    state.pending.emplace(std::string(path), State::Ahead{decoded, done->get_future().share(), begun,
                                                          SvgScale(), state.releases});
    state.workers.Submit(
        [decoded, done, begun, name = std::string(path), file = *file, scale = SvgScale()]() mutable {
            {
                auto into = std::move(decoded);
                if (!begun->exchange(true)) *into = DecodeSprite(name, file, scale);
            }
            done->set_value();
        });
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    State& state = Shared();
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.clips.find(path); it != state.clips.end()) return it->second;
    }
    auto file = Find(path, {".wav", ".ogg"});
    std::lock_guard lock(state.mutex);
    if (!file) ReportMissing(state, "audio clip", path);
    auto clip = file ? std::make_shared<AudioClip>(std::string(path), *file) : nullptr;
    return state.clips.emplace(std::string(path), clip).first->second;
}

std::optional<std::filesystem::path> Resources::FindFolder(std::string_view path) {
    if (path.empty()) return std::nullopt;
    auto folder = AssetsDir() / std::filesystem::path(path);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::shared_ptr<const SpriteSheet> Resources::LoadSpriteSheet(std::string_view path) {
    auto folder = FindFolder(path);
    if (!folder) {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        ReportMissing(state, "sprite sheet", path);
        return nullptr;
    }
    // Stem -> the sprite extensions found for it; a sorted table, so the warnings come in the
    // same order whatever order the folder lists its files in.
    std::map<std::string, std::vector<std::string>, std::less<>> stems;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string extension = entry.path().extension().string();
        if (std::find(_SPRITE_EXTENSIONS.begin(), _SPRITE_EXTENSIONS.end(), extension) !=
            _SPRITE_EXTENSIONS.end())
            stems[entry.path().stem().string()].push_back(extension);
    }
    const std::string prefix = std::string(path) + "/";
    SpriteSheet::Table sprites;
    for (auto& [stem, extensions] : stems) {
        if (extensions.size() > 1) {
            // LoadSprite takes the first extension of the order; the warning names the same one.
            auto first = std::find_if(_SPRITE_EXTENSIONS.begin(), _SPRITE_EXTENSIONS.end(),
                                      [&found = extensions](std::string_view e) {
                                          return std::find(found.begin(), found.end(), e) != found.end();
                                      });
            Log::Warning("Resources: sprite sheet \"" + std::string(path) +
                         "\" has more than one file of \"" + stem + "\"; the " + std::string(*first) +
                         " is used");
        }
        if (auto sprite = LoadSprite(prefix + stem)) sprites.emplace(stem, std::move(sprite));
    }
    return std::make_shared<const SpriteSheet>(std::string(path), std::move(sprites));
}

std::shared_ptr<const NodeTemplate> Resources::LoadTemplate(std::string_view path) {
    State& state = Shared();
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.templates.find(path); it != state.templates.end()) return it->second;
    }
    std::error_code error;
    const bool exists = !path.empty() && std::filesystem::is_regular_file(
                                             SceneLoader::Resolve(std::string(path) + ".json"), error);
    std::shared_ptr<const NodeTemplate> parsed;
    if (exists) {
        try {
            parsed = NodeTemplate::Parse(path);
        } catch (const SceneLoadError& e) {
            Log::Error(e.what());
        }
    }
    std::lock_guard lock(state.mutex);
    if (!exists) ReportMissing(state, "template", path);
    // A template that failed is kept as none too: one message, not one per instance.
    return state.templates.emplace(std::string(path), std::move(parsed)).first->second;
}

std::size_t Resources::ReleaseUnusedSprites() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    // Asked for ahead before the last release and not used since: for a scene that is gone.
    std::erase_if(state.pending,
                  [&state](const auto& entry) { return entry.second.askedAtRelease < state.releases; });
    ++state.releases;
    // A count of one means the map alone holds the sprite; copies of it are made only under the
    // mutex, so it cannot gain a holder while this runs.
    std::vector<std::pair<std::uint64_t, std::string_view>> unused;  // last asked, path
    std::size_t kept = 0;  // pixels of the sprites that stay, the held ones first
    for (const auto& [path, sprite] : state.sprites) {
        if (!sprite) continue;
        if (sprite.use_count() == 1)
            unused.emplace_back(state.lastAsked[path], path);
        else
            kept += PixelBytes(*sprite);
    }
    std::sort(unused.begin(), unused.end(), std::greater<>());
    // Vector art has more pixels on a larger screen; the budget keeps the same pictures.
    const float scale = SvgScale();
    const auto budget = static_cast<std::size_t>(static_cast<double>(state.budget) * scale * scale);
    std::size_t released = 0;
    for (const auto& [asked, path] : unused) {
        auto it = state.sprites.find(path);
        const std::size_t bytes = PixelBytes(*it->second);
        if (kept + bytes <= budget) {
            kept += bytes;
            continue;
        }
        state.lastAsked.erase(it->first);
        state.sprites.erase(it);  // last: `path` views its key
        ++released;
    }
    // The sprites nobody holds now were held by what has just gone: their textures can go too.
    Sprite::NoteRelease();
    return released;
}

void Resources::SetSpriteBudget(std::size_t pixelBytes) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.budget = pixelBytes;
}

Resources::SpriteCacheUse Resources::SpriteCache() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    SpriteCacheUse use;
    for (const auto& [path, sprite] : state.sprites) {
        if (!sprite) continue;
        ++use.sprites;
        use.pixelBytes += PixelBytes(*sprite);
    }
    use.ahead = state.pending.size();
    for (const auto& [path, ahead] : state.pending)
        if (ahead.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready && *ahead.decoded)
            use.aheadPixelBytes += PixelBytes(**ahead.decoded);
    return use;
}

void Resources::ClearCache() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.sprites.clear();
    state.lastAsked.clear();
    // Decodes still running finish into futures nobody reads.
    state.pending.clear();
    state.clips.clear();
    state.templates.clear();
    state.reportedMissing.clear();
}

}  // namespace Engine
