/*
 * Turns a tap on the node's Button into calls on the scene manager, chosen by fields from the
 * layout. BindReferences reads and checks the fields, Start hooks the tap, and Give picks the call
 * by the command's text. Bad layout data throws a SceneLoadError before there is anything to tap.
 */
#include "app/gallery/GallerySceneButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "framework/scenes/TarnSceneManager.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GallerySceneButton);

namespace {

// Keep in step with the branches in Give: a name absent here is refused at load, while one listed
// here without its own branch there would run PopStackScene.
constexpr const char* Commands[] = {"PushScene", "AddScene", "AddQueueScene", "PopScene", "PopStackScene"};

}  // namespace

void GallerySceneButton::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_command", _command);
    references.Bind("_scene", _scene);
    references.Bind("_order", _order);
    references.Bind("_times", _times);
    // Capture mode skips the checks, so a button whose command is still empty does not throw
    // there.
    if (references.GetMode() == Engine::SceneReferences::Mode::Capture) return;
    // A misspelt command would otherwise be a button that silently does nothing.
    bool known = false;
    for (const char* command : Commands) known = known || _command == command;
    if (!known) throw Engine::SceneLoadError("GallerySceneButton: unknown _command \"" + _command + "\"");
    if (_times < 1) throw Engine::SceneLoadError("GallerySceneButton: _times must be at least 1");
}

void GallerySceneButton::Start() {
    auto* button = GetNode()->GetComponent<Engine::Button>();
    if (!button)
        throw Engine::SceneLoadError("GallerySceneButton: node '" + GetNode()->Path() + "' has no Button");
    button->onClick.AddListener([this] { Give(); });
}

void GallerySceneButton::Give() const {
    auto* manager = TarnFramework::SceneManager::TarnSceneManager::Instance();
    if (!manager) return;
    for (std::int32_t i = 0; i < _times; ++i) {
        if (_command == "PushScene")
            manager->PushScene(_scene);
        else if (_command == "AddScene")
            manager->AddScene(_scene, {}, _order);
        else if (_command == "AddQueueScene")
            manager->AddQueueScene(_scene, {}, _order);
        else if (_command == "PopScene")
            manager->PopScene();
        else
            manager->PopStackScene();
    }
}

}  // namespace Gallery
