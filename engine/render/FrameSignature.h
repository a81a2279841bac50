#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Painter.h"

namespace Engine {

// A painter that puts no pixels anywhere: it folds every call it receives into one number, so
// that two walks of the same picture give the same value and a walk with anything moved,
// tinted, faded, clipped, retexted or swapped gives another. A window compares it with the
// one of the frame on screen to leave a frame that would look the same undrawn.
class FrameSignature final : public Painter {
public:
    // Starts a new picture on a screen of the given size in pixels.
    void Begin(int screenWidth, int screenHeight);
    std::uint64_t Value() const { return _hash; }

    void SetOpacity(float alpha) override;
    void DrawSprite(const Placement& placement, const Sprite* sprite, Color color,
                    SpriteBorder border) override;
    void DrawText(const Placement& placement, std::string_view text, const TextStyle& style,
                  Color color) override;
    bool PushClip(const Placement& placement) override;
    void PopClip() override;

private:
    void Mix(std::uint64_t value);
    void Mix(float value);
    void Mix(const Placement& placement);
    void Mix(Color color);

    std::uint64_t _hash = 0;
};

}  // namespace Engine
