#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Gallery {

// A popup's panel: steps aside for each draw position above the first, so that popups stacked
// over one another all show, and names its draw position on the title Label.
// Layout refs: "_title".
class GalleryPopupPanel final : public Engine::Component {
public:
    // Canvas units each draw position above the first moves the panel by.
    static constexpr Engine::Vector2 Step{36, -36};

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    Engine::Label* _title = nullptr;
    Engine::Vector3 _authoredPosition;
    int _shownPosition = -1;
};

}  // namespace Gallery
