/*
 * Default reactions of a scene's controller to loading, unloading and scenes being laid over it:
 * each writes one log line and ignores its argument. An override that does not call the base
 * therefore loses nothing but that line.
 */
#include "framework/scenes/TarnSceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace TarnFramework::SceneManager::Automation {

BJ_REGISTER_COMPONENT(TarnSceneController);

void TarnSceneController::OnSceneLoaded(const std::any&) {
    Engine::Log::Info("On Scene Loaded");
}

void TarnSceneController::OnSceneUnLoaded() {
    Engine::Log::Info("On Scene UnLoaded");
}

void TarnSceneController::OnSceneAdded(TarnSceneController*) {
    Engine::Log::Info("On Scene Added");
}

void TarnSceneController::OnSceneRemoved(const std::any&) {
    Engine::Log::Info("On Child Scene Removed");
}

void TarnSceneController::OnSceneBeingActive(const std::any&) {
    Engine::Log::Info("On Scene Being Active");
}

void TarnSceneController::OnSceneBeingDeactive() {
    Engine::Log::Info("On Scene Being Deactive");
}

}  // namespace TarnFramework::SceneManager::Automation
