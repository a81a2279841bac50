/*
 * Ties the bus to scene loading: the claimed instance listens for loads and has the bus drop its
 * scene events on a single-mode one.
 */
#include "services/TarnMessengerHelper.h"

#include "services/TarnMessenger.h"

namespace TarnFramework::Messenger {

void TarnMessengerHelper::Awake() {
    // An instance that fails the claim never subscribes, so its handle stays as constructed and
    // CleanUp tests it first.
    if (!ClaimInstance()) return;
    _sceneLoaded = Engine::SceneManager::AddSceneLoadedListener(
        [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneWasLoaded(scene, mode); });
}

void TarnMessengerHelper::OnSceneWasLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode) {
    (void)scene;
    // Loads in other modes keep the current subscriptions.
    if (mode == Engine::LoadSceneMode::Single) TarnMessenger::Cleanup();
}

void TarnMessengerHelper::CleanUp() {
    // The listener captures this, so it must be removed before the component goes away.
    if (_sceneLoaded) Engine::SceneManager::RemoveSceneLoadedListener(_sceneLoaded);
}

}  // namespace TarnFramework::Messenger
