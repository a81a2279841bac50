/*
 * Routes the back key to a single receiver. OnBackKey first gives up if the screen is covered,
 * then tries the top dialog, the listed buttons and the last dialog, stopping at the first that
 * applies.
 */
#include "screenkit/BackKeyHandler.h"

#include "engine/input/EventSystem.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "screenkit/BaseDialog.h"
#include "screenkit/SceneBase.h"
#include "screenkit/Sound.h"
#include "services/TarnSound2DPlayer.h"

void BackKeyHandler::BindReferences(Engine::SceneReferences& references) {
    references.BindOptional("_backButtons", _backButtons);
    references.BindOptional("_lastDialog", _lastDialog);
}

void BackKeyHandler::OnBackKey() {
    if (Covered()) return;
    if (BaseDialog* dialog = TopDialog()) {
        // The key ends here even when Back returns false, so it never reaches the buttons beneath
        // an open dialog.
        dialog->Back();
        return;
    }
    for (Engine::Button* button : _backButtons)
        if (button->Click()) return;
    if (!_lastDialog) return;
    // No button is clicked on this path, so the sound is played here.
    TarnFramework::Sound::TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    _lastDialog->Show();
}

// Tree order is drawing order, so the last open dialog found is the one the player sees on top.
BaseDialog* BackKeyHandler::TopDialog() const {
    BaseDialog* top = nullptr;
    for (BaseDialog* dialog : GetNode()->GetComponentsInChildren<BaseDialog>())
        if (dialog->IsOpen()) top = dialog;
    return top;
}

bool BackKeyHandler::Covered() const {
    if (const auto* screen = GetNode()->GetComponent<SceneBase>(); screen && screen->InTransition())
        return true;
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    // Without an event system nothing can be hit-tested, so the screen counts as covered and the
    // key is ignored.
    if (!events) return true;
    const Engine::Node* hit = events->Raycast(Engine::RectTransformUtility::ScreenCenterOf(*GetNode()));
    // Climbs from the node hit at the screen's centre: meeting this screen's node means the hit is
    // its own content. A hit that belongs elsewhere covers the screen; no hit at all does not.
    for (const Engine::Node* node = hit; node; node = node->Parent())
        if (node == GetNode()) return false;
    return hit != nullptr;
}

BJ_REGISTER_COMPONENT(BackKeyHandler);
