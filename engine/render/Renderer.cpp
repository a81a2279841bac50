#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/display/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareTriangle.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace Engine {

namespace {
// Set text no frame has drawn for this long is dropped from the cache. Textures of sprites that
// nothing holds any more are looked for as often, and whenever sprites are let go.
constexpr std::uint64_t _CACHE_FRAMES = 120;
// Sprites are kept at up to this many halvings for small draws.
constexpr int _MAX_LEVEL = 4;
// A screen shows a few screens' worth of pictures at most, counting the levels that sized copies
// have just replaced; beyond that, textures of what is no longer shown would pile up, as every
// scene and popup shown leaves its own behind while its sprites stay loaded.
constexpr std::size_t _BUDGET_SCREENS = 4;

SDL_Color ToSdl(Color color) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

bool IsOpaque(SDL_Surface* pixels) {
    if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return false;
    const Uint32 alpha = pixels->format->Amask;
    bool opaque = alpha != 0;
    for (int y = 0; opaque && y < pixels->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; opaque && x < pixels->w; ++x) opaque = (row[x] & alpha) == alpha;
    }
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
    return opaque;
}

std::uint64_t LevelKey(const Sprite& sprite, int level) {
    return sprite.Id() * (_MAX_LEVEL + 1) + static_cast<std::uint64_t>(level);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &result);
    return result;
}
}  // namespace

// A placement's local space mapped straight to screen pixels: p = origin + x * axisX + y * axisY.
struct Renderer::Affine {
    SDL_FPoint origin;
    SDL_FPoint axisX;
    SDL_FPoint axisY;
    SDL_FPoint Apply(float x, float y) const {
        return {origin.x + axisX.x * x + axisY.x * y, origin.y + axisX.y * x + axisY.y * y};
    }
};

Renderer::Renderer(SDL_Renderer* sdl) : _sdl(sdl) {
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    for (auto& [id, sprite] : _spriteTextures) Release(sprite);
    for (auto& [key, sprite] : _sizedTextures) Release(sprite);
    for (auto& [key, text] : _textTextures)
        if (text.texture) SDL_DestroyTexture(text.texture);
    if (_turned) SDL_DestroyTexture(_turned);
}

void Renderer::Release(const SpriteTexture& made) {
    if (made.texture) SDL_DestroyTexture(made.texture);
    if (made.levelPixels) SDL_FreeSurface(made.levelPixels);
    _textureBytes -= made.bytes;
}

void Renderer::DrawFrame(const std::function<void(Painter&)>& draw) {
    ++_frame;
    if (Sprite::Releases() != _spriteReleasesSeen || _frame % _CACHE_FRAMES == 0) DropUnusedSpriteTextures();
    SDL_RenderSetClipRect(_sdl, nullptr);
    SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
    SDL_RenderClear(_sdl);
    Rect viewport = Canvas::PixelViewport();
    _clips.assign(
        1, SDL_Rect{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                    static_cast<int>(std::lround(viewport.width)),
                    static_cast<int>(std::lround(viewport.height))});
    SDL_RenderSetClipRect(_sdl, &_clips.back());
    _alpha = 1;
    draw(*this);
    SDL_RenderSetClipRect(_sdl, nullptr);
    if (_frame % _CACHE_FRAMES == 0) EvictUnused();
    if (_textureBytes > TextureBudget()) FitTextureBudget();
}

Renderer::Affine Renderer::ScreenTransformOf(const Placement& placement) const {
    float scale = Canvas::ScaleFactor();
    Vector2 screenOrigin = Canvas::CanvasToScreenPoint(placement.origin);
    // Screen y points down, canvas y up.
    return {{screenOrigin.x, screenOrigin.y},
            {placement.axisX.x * scale, -placement.axisX.y * scale},
            {placement.axisY.x * scale, -placement.axisY.y * scale}};
}

// Level k of a sprite is its picture halved k times. Drawing from a texture much larger than
// the drawn area costs the software renderer time in proportion to the texture, and blurs
// into noise on any renderer, so small draws use a smaller level.
int Renderer::LevelFor(const Sprite& sprite, float drawnPixels) {
    int level = 0;
    for (int w = sprite.Pixels()->w; level < _MAX_LEVEL && w / 2 >= drawnPixels && w / 2 >= 1; w /= 2)
        ++level;
    return level;
}

SDL_Surface* Renderer::LevelPixels(const Sprite& sprite, int level) {
    SDL_Surface* pixels = sprite.Pixels();
    SDL_Surface* reduced = nullptr;
    for (int k = 0; k < level; ++k) {
        SDL_Surface* from = reduced ? reduced : pixels;
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(
            0, std::max(1, from->w / 2), std::max(1, from->h / 2), 32, SDL_PIXELFORMAT_ARGB8888);
        if (half) SDL_SoftStretchLinear(from, nullptr, half, nullptr);
        if (reduced) SDL_FreeSurface(reduced);
        reduced = half;
        if (!reduced) break;
    }
    return reduced ? reduced : pixels;
}

Renderer::SpriteTexture& Renderer::TextureOf(const Sprite& sprite, int level) {
    std::uint64_t key = LevelKey(sprite, level);
    auto it = _spriteTextures.find(key);
    if (it != _spriteTextures.end()) {
        it->second.lastFrame = _frame;
        return it->second;
    }
    SDL_Surface* source = LevelPixels(sprite, level);
    SpriteTexture made{SDL_CreateTextureFromSurface(_sdl, source), IsOpaque(source), sprite.weak_from_this(),
                       _frame};
    if (source != sprite.Pixels()) SDL_FreeSurface(source);
    if (made.texture) SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    return Kept(_spriteTextures[key] = made);
}

std::size_t Renderer::SizedKeyHash::operator()(const SizedKey& key) const {
    return std::hash<std::uint64_t>()(key.level ^ (static_cast<std::uint64_t>(key.width) << 40) ^
                                      (static_cast<std::uint64_t>(key.height) << 20));
}

const Renderer::SpriteTexture* Renderer::SizedTextureOf(const Sprite& sprite, int level,
                                                        const SDL_Rect& drawn) {
    const SDL_Rect& clip = _clips.back();
    const bool inside = drawn.x >= clip.x && drawn.y >= clip.y && drawn.x + drawn.w <= clip.x + clip.w &&
                        drawn.y + drawn.h <= clip.y + clip.h;
    // A clipped draw is stretched from the visible part of the picture alone, which a sized
    // texture cut to the clip would not match to the pixel.
    if (!inside || drawn.w <= 0 || drawn.h <= 0) return nullptr;
    int width = sprite.Pixels()->w;
    int height = sprite.Pixels()->h;
    for (int k = 0; k < level; ++k) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    if (drawn.w == width && drawn.h == height) return nullptr;  // the level is that size already
    const SizedKey key{LevelKey(sprite, level), drawn.w, drawn.h};
    if (auto it = _sizedTextures.find(key); it != _sizedTextures.end()) {
        it->second.lastFrame = _frame;
        return &it->second;
    }
    // A size of one frame only (a picture growing or shrinking) is not worth a texture.
    auto [seen, first] = _sizesSeen.try_emplace(key, _frame);
    const bool steady = !first && seen->second + 1 == _frame;
    seen->second = _frame;
    if (!steady) return nullptr;

    SDL_Surface* source = LevelPixels(sprite, level);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, drawn.w, drawn.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SpriteTexture made{nullptr, false, sprite.weak_from_this(), _frame};
    // The same stretch the renderer would make of the whole level, once.
    if (sized && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0)
        made = {SDL_CreateTextureFromSurface(_sdl, sized), IsOpaque(sized), sprite.weak_from_this(), _frame};
    if (sized) SDL_FreeSurface(sized);
    if (source != sprite.Pixels()) SDL_FreeSurface(source);
    if (!made.texture) return nullptr;
    _sizesSeen.erase(key);
    return &Kept(_sizedTextures[key] = made);
}

void Renderer::DrawSprite(const Placement& placement, const Sprite* sprite, Color color,
                          SpriteBorder border) {
    color.a *= _alpha;
    if (color.a <= 0) return;
    const Rect& rect = placement.rect;
    Affine transform = ScreenTransformOf(placement);
    float drawnWidth = std::hypot(transform.axisX.x, transform.axisX.y) * rect.width;
    // An upright sprite's corners go to whole pixels: cells of a nine-slice that meet at a
    // fraction of a pixel leave a seam where each is rounded on its own.
    const bool upright = transform.axisX.y == 0 && transform.axisY.x == 0;
    SDL_Texture* texture = nullptr;
    int level = 0;
    SpriteTexture* whole = nullptr;  // the level's texture, when the draw uses it
    bool blend = true;
    if (sprite) {
        level = LevelFor(*sprite, drawnWidth);
        const SpriteTexture* made = nullptr;
        if (_software && upright && border.IsZero() && transform.axisX.x > 0 && transform.axisY.y < 0) {
            SDL_FPoint low = transform.Apply(rect.x, rect.y);
            SDL_FPoint high = transform.Apply(rect.x + rect.width, rect.y + rect.height);
            const int left = static_cast<int>(std::round(low.x));
            const int top = static_cast<int>(std::round(high.y));
            made = SizedTextureOf(*sprite, level,
                                  {left, top, static_cast<int>(std::round(high.x)) - left,
                                   static_cast<int>(std::round(low.y)) - top});
        }
        if (!made) made = whole = &TextureOf(*sprite, level);
        if (!made->texture) return;
        texture = made->texture;
        // Blending an opaque picture changes no pixel; skipping it spares the software
        // renderer a read of every covered pixel (full-screen backgrounds, most of all).
        blend = !(made->opaque && color.a >= 1.0f);
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }

    // A grid of 2 x 2 points for a plain quad, 4 x 4 for nine slices.
    float xs[4] = {rect.x, rect.x + rect.width, 0, 0};
    float ys[4] = {rect.y, rect.y + rect.height, 0, 0};
    float us[4] = {0, 1, 0, 0};
    float vs[4] = {1, 0, 0, 0};  // texture rows run top-down
    int n = 2;
    if (sprite && !border.IsZero()) {
        Vector2 native = sprite->NativeSize();
        // Corners shrink together when the rectangle is smaller than the two insets.
        float fitX = std::min(1.0f, rect.width / std::max(border.left + border.right, 1e-6f));
        float fitY = std::min(1.0f, rect.height / std::max(border.bottom + border.top, 1e-6f));
        n = 4;
        float x[4] = {rect.x, rect.x + border.left * fitX, rect.x + rect.width - border.right * fitX,
                      rect.x + rect.width};
        float y[4] = {rect.y, rect.y + border.bottom * fitY, rect.y + rect.height - border.top * fitY,
                      rect.y + rect.height};
        float u[4] = {0, border.left / native.x, 1 - border.right / native.x, 1};
        float v[4] = {1, 1 - border.bottom / native.y, border.top / native.y, 0};
        std::copy(x, x + 4, xs);
        std::copy(y, y + 4, ys);
        std::copy(u, u + 4, us);
        std::copy(v, v + 4, vs);
    }

    SDL_Color tint = ToSdl(color);
    SDL_Vertex vertices[16];
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            SDL_FPoint at = transform.Apply(xs[col], ys[row]);
            if (upright) at = {std::round(at.x), std::round(at.y)};
            vertices[row * n + col] = {at, tint, {us[col], vs[row]}};
        }
    int indices[54];
    int count = 0;
    for (int row = 0; row + 1 < n; ++row)
        for (int col = 0; col + 1 < n; ++col) {
            int a = row * n + col;
            int b = a + 1;
            int c = a + n;
            int d = c + 1;
            for (int index : {a, b, c, b, d, c}) indices[count++] = index;
        }
    if (_software && whole && !upright && n == 2 && DrawTurned(*sprite, level, *whole, vertices, blend))
        return;
    SDL_RenderGeometry(_sdl, texture, vertices, n * n, indices, count);
}

bool Renderer::DrawTurned(const Sprite& sprite, int level, SpriteTexture& made, const SDL_Vertex* quad,
                          bool blend) {
    // SDL copies a quad with two corners on one row or column of pixels as a rectangle.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (quad[i].position.x == quad[j].position.x || quad[i].position.y == quad[j].position.y)
                return false;
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(_sdl, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_sdl, &viewport);
    Uint32 format = 0;
    SDL_QueryTexture(made.texture, &format, nullptr, nullptr, nullptr);
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (level > 0 && !made.levelPixels) {
        SDL_Surface* halved = LevelPixels(sprite, level);
        if (halved == sprite.Pixels()) return false;  // not halved: the texture holds other texels
        made.levelPixels = halved;
    }
    SDL_Surface* pixels = level > 0 ? made.levelPixels : sprite.Pixels();
    if (!pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels)) return false;

    // Whole pixels and texels, truncated as SDL truncates them.
    SoftwareTriangle::Corner corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {static_cast<int>(quad[i].position.x), static_cast<int>(quad[i].position.y),
                      static_cast<int>(quad[i].tex_coord.x * static_cast<float>(pixels->w)),
                      static_cast<int>(quad[i].tex_coord.y * static_cast<float>(pixels->h))};
    constexpr int triangles[2][3] = {{0, 1, 2}, {1, 3, 2}};  // as DrawSprite indexes them
    SDL_Rect box{0, 0, 0, 0};
    for (const auto& t : triangles) {
        const SoftwareTriangle::Corner &c0 = corners[t[0]], &c1 = corners[t[1]], &c2 = corners[t[2]];
        if (!SoftwareTriangle::MatchesSdl(c0, c1, c2)) return false;
        const SoftwareTriangle::Clip bounds = SoftwareTriangle::Bounds(c0, c1, c2);
        const SDL_Rect own{bounds.x, bounds.y, bounds.w, bounds.h};
        if (box.w <= 0 || box.h <= 0)
            box = own;
        else
            SDL_UnionRect(&box, &own, &box);
    }
    SDL_Rect output{0, 0, 0, 0};
    SDL_GetRendererOutputSize(_sdl, &output.w, &output.h);
    box = Intersect(Intersect(box, output), _clips.back());
    if (box.w <= 0 || box.h <= 0) return true;  // nothing of it shows

    if (!_turned || _turnedWidth < box.w || _turnedHeight < box.h) {
        if (_turned) SDL_DestroyTexture(_turned);
        _turnedWidth = std::max(_turnedWidth, box.w);
        _turnedHeight = std::max(_turnedHeight, box.h);
        _turned = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, _turnedWidth,
                                    _turnedHeight);
        if (!_turned) {
            _turnedWidth = _turnedHeight = 0;
            return false;
        }
        SDL_SetTextureBlendMode(_turned, SDL_BLENDMODE_NONE);
    }
    const SDL_Rect area{0, 0, box.w, box.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_turned, &area, &locked, &pitch) != 0) return false;
    if (SDL_RenderReadPixels(_sdl, &box, SDL_PIXELFORMAT_ARGB8888, locked, pitch) != 0) {
        SDL_UnlockTexture(_turned);
        return false;
    }
    const auto* texelRows = static_cast<const std::uint32_t*>(pixels->pixels);
    if (made.seen.empty())
        made.seen = SoftwareTriangle::Seen(texelRows, pixels->pitch / 4, pixels->w, pixels->h);
    const SoftwareTriangle::Texture texels{texelRows, pixels->pitch / 4, pixels->w, pixels->h, &made.seen};
    const SoftwareTriangle::Target target{static_cast<std::uint32_t*>(locked), pitch / 4, box.x, box.y};
    const SDL_Color tint = quad[0].color;
    for (const auto& t : triangles)
        SoftwareTriangle::Draw(texels, corners[t[0]], corners[t[1]], corners[t[2]],
                               {tint.r, tint.g, tint.b, tint.a}, blend, target, {box.x, box.y, box.w, box.h});
    SDL_UnlockTexture(_turned);
    _turnedFrame = _frame;
    SDL_RenderCopy(_sdl, _turned, &area, &box);
    return true;
}

void Renderer::DrawText(const Placement& placement, std::string_view text, const TextStyle& style,
                        Color color) {
    color.a *= _alpha;
    if (text.empty() || color.a <= 0 || style.fontSize <= 0) return;
    float scale = Canvas::ScaleFactor();
    int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    float unitsPerPixel = style.fontSize / static_cast<float>(pixelSize);
    const Rect& rect = placement.rect;
    int wrapPixels = style.wrap ? static_cast<int>(std::floor(rect.width / unitsPerPixel)) : 0;
    const CachedText* cached = TextTexture(text, style, pixelSize, wrapPixels);
    if (!cached) return;

    float width = static_cast<float>(cached->width) * unitsPerPixel;
    float height = static_cast<float>(cached->height) * unitsPerPixel;
    float x = rect.x;
    if (style.horizontal == HorizontalAlignment::Center) x += (rect.width - width) * 0.5f;
    if (style.horizontal == HorizontalAlignment::Right) x += rect.width - width;
    float y = rect.y;
    if (style.vertical == VerticalAlignment::Middle) y += (rect.height - height) * 0.5f;
    if (style.vertical == VerticalAlignment::Top) y += rect.height - height;

    Affine transform = ScreenTransformOf(placement);
    SDL_Color tint = ToSdl(color);
    SDL_Vertex vertices[4] = {{transform.Apply(x, y), tint, {0, 1}},
                              {transform.Apply(x + width, y), tint, {1, 1}},
                              {transform.Apply(x, y + height), tint, {0, 0}},
                              {transform.Apply(x + width, y + height), tint, {1, 0}}};
    int indices[6] = {0, 1, 3, 0, 3, 2};
    SDL_RenderGeometry(_sdl, cached->texture, vertices, 4, indices, 6);
}

const Renderer::CachedText* Renderer::TextTexture(std::string_view text, const TextStyle& style,
                                                  int pixelSize, int wrapPixels) {
    std::string key = std::to_string(pixelSize) + (style.bold ? "b" : "r") + std::to_string(wrapPixels) +
                      ":" + std::to_string(static_cast<int>(style.horizontal)) + ":" +
                      std::to_string(style.lineSpacing) + ":" + std::string(text);
    auto it = _textTextures.find(key);
    if (it != _textTextures.end()) {
        it->second.lastFrame = _frame;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedText& entry = _textTextures[key];
    entry.lastFrame = _frame;
    TTF_Font* font = FontLibrary::Get(style.bold, pixelSize);
    if (!font) return nullptr;

    auto measure = [font](std::string_view s) { return FontLibrary::Measure(font, s); };
    auto lines =
        LayoutText(text, static_cast<float>(wrapPixels), measure(" ") * TextStyle::TabSpaces, measure);
    float maxWidth = 0;
    for (auto& line : lines) maxWidth = std::max(maxWidth, line.width);
    int lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    int width = std::max(1, static_cast<int>(std::ceil(maxWidth)));
    int height = std::max(1, lineSkip * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(font));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    float align = style.horizontal == HorizontalAlignment::Left    ? 0.0f
                  : style.horizontal == HorizontalAlignment::Right ? 1.0f
                                                                   : 0.5f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float lineX = (maxWidth - lines[i].width) * align;
        for (auto& run : lines[i].runs) {
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            SDL_Rect at{static_cast<int>(std::lround(lineX + run.x)), static_cast<int>(i) * lineSkip,
                        glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    entry.texture = SDL_CreateTextureFromSurface(_sdl, canvas);
    entry.width = width;
    entry.height = height;
    SDL_FreeSurface(canvas);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entry;
}

// A sprite that is gone never comes back, its id being unique; one held by nothing but the
// resource cache is shown by nothing until something asks the cache for it again. (A sprite
// the cache has forgotten while an image still shows it has one holder too: its texture is
// made again on its next draw.)
void Renderer::DropUnusedSpriteTextures() {
    _spriteReleasesSeen = Sprite::Releases();
    auto unused = [this](auto& entry) {
        const SpriteTexture& made = entry.second;
        const bool drop = made.sprite.use_count() <= 1;
        if (drop) Release(made);
        return drop;
    };
    std::erase_if(_spriteTextures, unused);
    std::erase_if(_sizedTextures, unused);
}

void Renderer::EvictUnused() {
    for (auto it = _textTextures.begin(); it != _textTextures.end();) {
        if (_frame - it->second.lastFrame > _CACHE_FRAMES) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _textTextures.erase(it);
        } else {
            ++it;
        }
    }
    auto unused = [this](const SpriteTexture& made) {
        const bool drop = _frame - made.lastFrame > _CACHE_FRAMES;
        if (drop) Release(made);
        return drop;
    };
    std::erase_if(_sizedTextures, [&unused](auto& entry) { return unused(entry.second); });
    // A level that only its sized textures draw any more is not kept beside them.
    std::unordered_set<std::uint64_t> sized;
    for (const auto& [key, made] : _sizedTextures) sized.insert(key.level);
    std::erase_if(_spriteTextures,
                  [&](auto& entry) { return sized.contains(entry.first) && unused(entry.second); });
    std::erase_if(_sizesSeen, [this](const auto& entry) { return entry.second + 1 < _frame; });
    if (_turned && _frame - _turnedFrame > _CACHE_FRAMES) {
        SDL_DestroyTexture(_turned);
        _turned = nullptr;
        _turnedWidth = _turnedHeight = 0;
    }
}

Renderer::SpriteTexture& Renderer::Kept(SpriteTexture& made) {
    int width = 0;
    int height = 0;
    if (made.texture && SDL_QueryTexture(made.texture, nullptr, nullptr, &width, &height) == 0)
        made.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    _textureBytes += made.bytes;
    _textureBytesMade += made.bytes;
    return made;
}

std::size_t Renderer::TextureBudget() const {
    if (_budgetBytes > 0) return _budgetBytes;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_sdl, &width, &height) != 0) return std::numeric_limits<std::size_t>::max();
    return _BUDGET_SCREENS * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The textures not drawn for longest go first, level and sized alike, down to the budget; all
// of one frame go together, as nothing tells them apart. A frame that draws more than the
// budget keeps all it drew: making them again next frame would cost more than they take.
void Renderer::FitTextureBudget() {
    const std::size_t budget = TextureBudget();
    if (_textureBytes <= budget) return;  // the common frame: nothing to sort
    _byAge.clear();
    auto note = [this](const auto& entry) {
        if (entry.second.lastFrame < _frame) _byAge.emplace_back(entry.second.lastFrame, entry.second.bytes);
    };
    std::for_each(_spriteTextures.begin(), _spriteTextures.end(), note);
    std::for_each(_sizedTextures.begin(), _sizedTextures.end(), note);
    std::sort(_byAge.begin(), _byAge.end());
    std::size_t left = _textureBytes;
    std::uint64_t lastDropped = 0;
    for (const auto& [frame, bytes] : _byAge) {
        if (left <= budget && frame != lastDropped) break;
        left -= bytes;
        lastDropped = frame;
    }
    if (_byAge.empty() || left == _textureBytes) return;
    auto old = [this, lastDropped](const auto& entry) {
        const bool drop = entry.second.lastFrame <= lastDropped;
        if (drop) Release(entry.second);
        return drop;
    };
    std::erase_if(_spriteTextures, old);
    std::erase_if(_sizedTextures, old);
}

Renderer::TextureUse Renderer::SpriteTextures() const {
    TextureUse use;
    auto count = [&use](const SpriteTexture& made) {
        int width = 0;
        int height = 0;
        if (!made.texture || SDL_QueryTexture(made.texture, nullptr, nullptr, &width, &height) != 0) return;
        ++use.textures;
        use.pixelBytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        if (made.levelPixels)
            use.pixelBytes += static_cast<std::size_t>(made.levelPixels->pitch) *
                              static_cast<std::size_t>(made.levelPixels->h);
    };
    for (const auto& [key, made] : _spriteTextures) count(made);
    for (const auto& [key, made] : _sizedTextures) count(made);
    return use;
}

Renderer::TextureUse Renderer::TurnedDrawTexture() const {
    if (!_turned) return {};
    return {1, static_cast<std::size_t>(_turnedWidth) * static_cast<std::size_t>(_turnedHeight) * 4};
}

bool Renderer::PushClip(const Placement& placement) {
    const Rect& rect = placement.rect;
    Affine transform = ScreenTransformOf(placement);
    SDL_FPoint corners[4] = {transform.Apply(rect.x, rect.y), transform.Apply(rect.x + rect.width, rect.y),
                             transform.Apply(rect.x, rect.y + rect.height),
                             transform.Apply(rect.x + rect.width, rect.y + rect.height)};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    SDL_Rect own{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                 static_cast<int>(std::ceil(maxX - std::floor(minX))),
                 static_cast<int>(std::ceil(maxY - std::floor(minY)))};
    SDL_Rect visible = Intersect(_clips.back(), own);
    // SDL reads an empty clip rectangle as "no clipping", so an empty one must not be set.
    if (visible.w <= 0 || visible.h <= 0) return false;
    _clips.push_back(visible);
    SDL_RenderSetClipRect(_sdl, &_clips.back());
    return true;
}

void Renderer::PopClip() {
    _clips.pop_back();
    SDL_RenderSetClipRect(_sdl, &_clips.back());
}

}  // namespace Engine
