#include "engine/ui/Image.h"

#include <cassert>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Image);

const std::shared_ptr<Sprite>& Image::GetSprite() const {
    Resolve();
    return _sprite;
}

void Image::Resolve() const {
    if (_resolved) return;
    _sprite = _spritePath.empty() ? nullptr : Resources::LoadSprite(_spritePath);
    _resolved = true;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    _spritePath = sprite ? sprite->Path() : std::string();
    _sprite = std::move(sprite);
    _resolved = true;
}

void Image::SetSprite(std::string_view path) {
    _spritePath = std::string(path);
    HoldCachedSprite();
    if (IsActiveAndEnabled()) Resolve();
}

// A sprite already decoded is held at once: the cache lets go of the sprites nobody holds when a
// scene goes, and one this image will show must not be decoded a second time.
void Image::HoldCachedSprite() {
    _sprite = _spritePath.empty() ? nullptr : Resources::CachedSprite(_spritePath);
    _resolved = _sprite != nullptr;
}

void Image::SetNativeSize() {
    if (auto& sprite = GetSprite(); sprite && GetNode()) GetNode()->size = sprite->NativeSize();
}

void Image::OnEnable() {
    Resolve();
}

void Image::Render(Painter& painter, const Placement& placement) const {
    // Only enabled images on active nodes are drawn, and those have their sprite.
    assert(_resolved);
    if (!_resolved) return;
    // An image whose sprite path names nothing shows no picture (rather than a solid block).
    if (!_sprite && !_spritePath.empty()) return;
    painter.DrawSprite(placement, _sprite.get(), DrawColor(), border);
}

void Image::BindReferences(SceneReferences& references) {
    Graphic::BindReferences(references);
    references.Bind("sprite", _spritePath);
    std::vector<float> insets{border.left, border.bottom, border.right, border.top};
    references.Bind("border", insets);
    insets.resize(4, 0.0f);
    border = {insets[0], insets[1], insets[2], insets[3]};
    if (references.GetMode() == SceneReferences::Mode::Capture) return;
    HoldCachedSprite();
    // Shown from the start: decode it while the rest of the scene loads, ready for the first frame.
    if (!_resolved && !_spritePath.empty() && GetNode() && GetNode()->ActiveInHierarchy())
        Resources::PrefetchSprite(_spritePath);
}

}  // namespace Engine
