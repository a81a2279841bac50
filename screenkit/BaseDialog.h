#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

// A modal dialog: its panel fades in over a dark layer that swallows touches on the screen below.
// The dialog's node must hold (or be shown with) its touch layer: Show activates the layer's
// node, Hide deactivates the dialog's own node.
class BaseDialog : public Engine::Component {
public:
    static constexpr float _TIME_FADE = 0.25f;  // seconds
    static constexpr float _LAYER_ALPHA = 0.6f;

    void BindReferences(Engine::SceneReferences& references) override;

    virtual void Show(std::function<void()> showComplete = {});
    virtual void Hide(std::function<void()> hideComplete = {});

    // On screen and taking answers: shown, and not on its way out.
    bool IsOpen() const;
    // The back key, when this dialog is the one on top: the first of the layout's
    // "_backButtons" that a tap could press now is pressed, so back gives the dialog's own
    // answer (No, OK, Continue); a dialog without any closes as a plain dismissal. False when
    // nothing could take it.
    bool Back();

protected:
    // Plays the button-click sound; every dialog button does it before its own work.
    static void PlayClick();
    // Calls `handler` whenever `button` is clicked, for as long as this dialog lives.
    void OnClick(Engine::Button* button, std::function<void()> handler);

    Engine::Image* _layerTouch = nullptr;
    Engine::CanvasGroup* _dialog = nullptr;
    std::vector<Engine::Button*> _backButtons;
};
