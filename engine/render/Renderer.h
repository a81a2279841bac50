#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

class Sprite;

// Paints on the canvas with one SDL renderer (a window's, or a software one over a surface in
// headless runs: the same code either way). What is drawn, and in which order, is up to the
// caller of DrawFrame. Textures of sprites (at a few sizes, while something besides the
// resource cache holds the sprite) and of set text are cached here, per renderer.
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
    };

    Affine ScreenTransformOf(const Placement& placement) const;
    // The sprite's texture for a draw `drawnPixels` wide on screen.
    const SpriteTexture& TextureOf(const Sprite& sprite, float drawnPixels);
    const CachedText* TextTexture(std::string_view text, const TextStyle& style, int pixelSize,
                                  int wrapPixels);
    void EvictUnusedText();
    // When sprites have been let go, and now and then: the textures of sprites that are gone
    // or held by nothing but the resource cache.
    void DropUnusedSpriteTextures();

    SDL_Renderer* _sdl;
    float _alpha = 1;  // opacity of the groups around what is being drawn
    std::uint64_t _frame = 0;
    std::unordered_map<std::uint64_t, SpriteTexture> _spriteTextures;
    std::uint64_t _spriteReleasesSeen = 0;  // Sprite::Releases() at the last look
    std::unordered_map<std::string, CachedText> _textTextures;
    std::vector<SDL_Rect> _clips;
};

}  // namespace Engine
