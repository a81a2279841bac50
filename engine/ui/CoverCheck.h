#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Painter.h"

namespace Engine {

// A painter that puts no pixels anywhere: it tells whether what it was handed covers the whole
// canvas viewport with one opaque, solid colour outside any clip, so that nothing drawn before
// it can show.
class CoverCheck final : public Painter {
public:
    // Forgets what was handed so far; later draws are at the given opacity.
    void Begin(float alpha);
    bool Covered() const { return _covered; }

    void SetOpacity(float alpha) override;
    void DrawSprite(const Placement& placement, const Sprite* sprite, Color color,
                    SpriteBorder border) override;
    void DrawText(const Placement& placement, std::string_view text, const TextStyle& style,
                  Color color) override;
    bool PushClip(const Placement& placement) override;
    void PopClip() override;

private:
    float _opacity = 1;
    int _clips = 0;
    bool _covered = false;
};

}  // namespace Engine
