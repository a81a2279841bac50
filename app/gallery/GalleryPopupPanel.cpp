/*
 * Each frame finds its own scene in the manager's draw order and, when that place has changed,
 * moves the node and rewrites the title.
 */
#include "app/gallery/GalleryPopupPanel.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"
#include "framework/scenes/TarnSceneManager.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryPopupPanel);

void GalleryPopupPanel::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_title", _title);
}

void GalleryPopupPanel::Awake() {
    _authoredPosition = GetNode()->localPosition;
}

void GalleryPopupPanel::Update(float) {
    using Manager = TarnFramework::SceneManager::TarnSceneManager;
    const Manager* manager = Manager::Instance();
    const auto* scene = GetNode()->GetComponentInParent<Manager::TarnSceneController>();
    if (!manager || !scene) return;
    int position = -1;
    // The manager's null past the last scene ends the loop; -1 stays when this scene is not being
    // drawn.
    for (std::int32_t i = 0; const auto* drawn = manager->GetSceneByDrawOrder(i); ++i)
        if (drawn == scene) position = i;
    if (position < 0 || position == _shownPosition) return;
    _shownPosition = position;
    // Positions 0 and 1 give no offset; position 3 gives two steps, (72, -72).
    const Engine::Vector2 offset = Step * static_cast<float>(position > 0 ? position - 1 : 0);
    // Starting again from the authored position keeps successive offsets from adding up.
    GetNode()->localPosition = _authoredPosition;
    GetNode()->localPosition.x += offset.x;
    GetNode()->localPosition.y += offset.y;
    _title->SetText("Popup at draw position " + std::to_string(position));
}

}  // namespace Gallery
