#pragma once

#include <memory>
#include <string>

#include "engine/render/SpriteBorder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// A sprite stretched over its node's rectangle, tinted by `color`; without a sprite, a solid
// rectangle of `color`. Layout fields: "sprite" (resource path), "color", "raycastTarget",
// "border" ([left, bottom, right, top] nine-slice insets in the sprite's native units).
//
// The sprite is decoded when it is given by path to a shown image, or when the image is shown
// (enabled on an active node): a scene's pictures are asked for ahead while it loads, on the
// resources' workers, and waited for as its images are enabled. Drawing never decodes.
class Image final : public Graphic {
public:
    SpriteBorder border;

    const std::shared_ptr<Sprite>& GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Loads the sprite by resource path (none when nothing is there).
    void SetSprite(std::string_view path);
    // The rectangle takes the sprite's native size.
    void SetNativeSize();

    void OnEnable() override;
    void Render(Painter& painter, const Placement& placement) const override;
    void BindReferences(SceneReferences& references) override;

private:
    void HoldCachedSprite();
    // Loads the sprite of the path, waiting for it if it was asked for ahead.
    void Resolve() const;

    // The path is the authored value (and what a clone copies); the sprite is resolved from
    // it when the image is shown, or when something asks for it.
    std::string _spritePath;
    mutable std::shared_ptr<Sprite> _sprite;
    mutable bool _resolved = true;
};

}  // namespace Engine
