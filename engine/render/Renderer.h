#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace Engine {

class Sprite;

// Paints on the canvas with one SDL renderer (a window's, or a software one over a surface in
// headless runs: the same code either way). What is drawn, and in which order, is up to the
// caller of DrawFrame. Textures of sprites (at a few sizes, while something besides the
// resource cache holds the sprite, within a byte budget) and of set text are cached here, per
// renderer.
class Renderer final : public Painter {
public:
    // `sdl` stays owned by the caller and must outlive this object.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the screen to black (the letterbox bars), then lets `draw` paint, clipped to the
    // canvas, at full opacity.
    void DrawFrame(const std::function<void(Painter&)>& draw);

    void SetOpacity(float alpha) override { _alpha = alpha; }
    void DrawSprite(const Placement& placement, const Sprite* sprite, Color color,
                    SpriteBorder border) override;
    void DrawText(const Placement& placement, std::string_view text, const TextStyle& style,
                  Color color) override;
    bool PushClip(const Placement& placement) override;
    void PopClip() override;

    SDL_Renderer* Sdl() const { return _sdl; }

    struct TextureUse {
        std::size_t textures = 0;
        std::size_t pixelBytes = 0;  // four bytes a pixel, as the renderers keep them
    };
    // The textures made for sprites, at every size.
    TextureUse SpriteTextures() const;
    // Done when sprites have been let go, and now and then: drops the textures of sprites that
    // are gone or held by nothing but the resource cache.
    void DropUnusedSpriteTextures();
    // The texture that turned pictures are drawn in on the software renderer (none before the
    // first, nor once none has been drawn for a while).
    TextureUse TurnedDrawTexture() const;
    // Beyond this many bytes of sprite textures, the least recently drawn go at the end of a
    // frame; what the frame drew stays. 0, the default, stands for _BUDGET_SCREENS screens of
    // the renderer's output.
    void SetSpriteTextureBudget(std::size_t bytes) { _budgetBytes = bytes; }
    // Bytes of sprite textures made since the renderer was.
    std::size_t SpriteTextureBytesMade() const { return _textureBytesMade; }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Affine;
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        // Every pixel fully covered: drawn without blending when its tint is opaque too.
        bool opaque = false;
        std::weak_ptr<const Sprite> sprite;
        std::uint64_t lastFrame = 0;
        // A level's own pixels (above level 0, which are the sprite's), kept once the picture
        // has been drawn turned on the software renderer, which reads them.
        SDL_Surface* levelPixels = nullptr;
        // Which blocks of those pixels show anything (SoftwareTriangle::Seen), made with them.
        std::vector<std::uint8_t> seen;
        std::size_t bytes = 0;
    };
    // A level of a sprite at one size in whole pixels.
    struct SizedKey {
        std::uint64_t level = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const SizedKey&, const SizedKey&) = default;
    };
    struct SizedKeyHash {
        std::size_t operator()(const SizedKey& key) const;
    };

    Affine ScreenTransformOf(const Placement& placement) const;
    // How many halvings of the sprite suit a draw `drawnPixels` wide on screen.
    static int LevelFor(const Sprite& sprite, float drawnPixels);
    // The sprite's pixels halved `level` times: a new surface, or the sprite's own at level 0.
    static SDL_Surface* LevelPixels(const Sprite& sprite, int level);
    SpriteTexture& TextureOf(const Sprite& sprite, int level);
    // Frees what the entry holds and takes its bytes off the budget; the entry goes with it.
    void Release(const SpriteTexture& made);
    // The software renderer stretches a picture drawn at another size than its texture through
    // temporary buffers, every frame. A picture drawn upright, unclipped, at the same size in
    // whole pixels in two frames running gets a texture of that size, which it copies instead.
    // Null when the draw does not qualify (yet).
    const SpriteTexture* SizedTextureOf(const Sprite& sprite, int level, const SDL_Rect& drawn);
    // SDL's software renderer fills a turned picture's two triangles by visiting the whole
    // bounding box of each (at 45 degrees, twice the picture's area), with two 64-bit divisions a
    // pixel. This draws the same pixels (SoftwareTriangle) on the target's pixels read back into
    // a kept texture, then copies them back. False when SDL would draw the quad otherwise (as a
    // rectangle, scaled, or past what its arithmetic holds): SDL draws it then.
    bool DrawTurned(const Sprite& sprite, int level, SpriteTexture& made, const SDL_Vertex* quad, bool blend);
    const CachedText* TextTexture(std::string_view text, const TextStyle& style, int pixelSize,
                                  int wrapPixels);
    // Set text and sized textures no frame has drawn for a while.
    void EvictUnused();
    // Counts a texture just made in the budget.
    SpriteTexture& Kept(SpriteTexture& made);
    std::size_t TextureBudget() const;
    void FitTextureBudget();

    SDL_Renderer* _sdl;
    float _alpha = 1;  // opacity of the groups around what is being drawn
    std::uint64_t _frame = 0;
    bool _software = false;  // SDL's own renderer, which draws on the processor
    std::unordered_map<std::uint64_t, SpriteTexture> _spriteTextures;
    std::unordered_map<SizedKey, SpriteTexture, SizedKeyHash> _sizedTextures;
    std::unordered_map<SizedKey, std::uint64_t, SizedKeyHash> _sizesSeen;  // the frame each was last drawn
    std::uint64_t _spriteReleasesSeen = 0;  // Sprite::Releases() at the last look
    std::size_t _textureBytes = 0;          // of _spriteTextures and _sizedTextures
    std::size_t _budgetBytes = 0;
    std::size_t _textureBytesMade = 0;
    std::vector<std::pair<std::uint64_t, std::size_t>> _byAge;  // kept to spare an allocation a fit
    std::unordered_map<std::string, CachedText> _textTextures;
    std::vector<SDL_Rect> _clips;
    SDL_Texture* _turned = nullptr;  // streaming, at least the size of the largest turned draw
    int _turnedWidth = 0;
    int _turnedHeight = 0;
    std::uint64_t _turnedFrame = 0;  // the frame that last drew in it
};

}  // namespace Engine
