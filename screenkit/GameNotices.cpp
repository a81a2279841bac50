/*
 * Routes two engine hooks to the player as notices, one for a failed save and one for a failed
 * scene load.
 */
#include "screenkit/GameNotices.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveFailures.h"
#include "screenkit/NoticeOverlay.h"
#include "screenkit/SceneBase.h"

void GameNotices::Install() {
    Engine::SaveFailures::SetFirstFailureHook(
        [](const std::string& why) { NoticeOverlay::Show("Your progress cannot be saved: " + why); });
    Engine::SceneManager::SetLoadFailedHook([] {
        // A screen that faded out for the failed load is still under its opaque cover, which this
        // lifts.
        for (SceneBase* screen : Engine::SceneManager::FindObjectsOfType<SceneBase>()) screen->TransitionIn();
        NoticeOverlay::Show("This screen could not be opened.");
    });
}
