/*
 * Fades a modal panel and its dark layer in and out together. The panel's `interactable` flag
 * doubles as the open state: Show sets it, Hide clears it before fading, and IsOpen reads it, so a
 * dialog stops counting as open as soon as it starts to leave. Back either presses one of the
 * layout's buttons or hides the dialog itself.
 */
#include "screenkit/BaseDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "screenkit/Sound.h"
#include "services/TarnSound2DPlayer.h"

void BaseDialog::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_layerTouch", _layerTouch);
    references.Bind("_dialog", _dialog);
    references.BindOptional("_backButtons", _backButtons);
}

void BaseDialog::Show(std::function<void()> showComplete) {
    _layerTouch->GetNode()->SetActive(true);
    Engine::Color layer = _layerTouch->color;
    layer.a = 0;
    _layerTouch->color = layer;
    _dialog->alpha = 0;
    // Undoes the previous Hide, without which a dialog shown again would take no answers.
    _dialog->interactable = true;
    Engine::Tweens::Fade(*_layerTouch, _LAYER_ALPHA, _TIME_FADE);
    Engine::Tweens::Fade(*_dialog, 1, _TIME_FADE).OnComplete([showComplete] {
        if (showComplete) showComplete();
    });
}

// A dialog on its way out takes no second answer: its buttons stay on screen for the fade, and a
// second tap would send the choice again (a second insurance stake, a second gift of chips).
void BaseDialog::Hide(std::function<void()> hideComplete) {
    _dialog->interactable = false;
    // Both fades start from the fully shown look, even when Hide is called before Show's fade has
    // finished.
    _layerTouch->color.a = _LAYER_ALPHA;
    _dialog->alpha = 1;
    Engine::Tweens::Fade(*_layerTouch, 0, _TIME_FADE);
    Engine::Node* node = GetNode();
    Engine::Tweens::Fade(*_dialog, 0, _TIME_FADE).OnComplete([node, hideComplete] {
        // The node goes inactive before the callback runs, so `hideComplete` finds the dialog
        // already gone and may show it again without that being undone here.
        node->SetActive(false);
        if (hideComplete) hideComplete();
    });
}

bool BaseDialog::IsOpen() const {
    return GetNode()->ActiveInHierarchy() && _dialog->interactable;
}

bool BaseDialog::Back() {
    if (_backButtons.empty()) {
        PlayClick();
        Hide();
        return true;
    }
    // Buttons are tried in layout order until one accepts the click; if all refuse, the dialog
    // stays open.
    for (Engine::Button* button : _backButtons)
        if (button->Click()) return true;
    return false;
}

void BaseDialog::PlayClick() {
    TarnFramework::Sound::TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
}

void BaseDialog::OnClick(Engine::Button* button, std::function<void()> handler) {
    // A null button is skipped, so callers can pass one the layout left unbound.
    if (button) button->onClick.AddListener(std::move(handler));
}

BJ_REGISTER_COMPONENT(BaseDialog);
