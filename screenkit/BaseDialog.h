#pragma once

#include <functional>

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

protected:
    // Plays the button-click sound; every dialog button does it before its own work.
    static void PlayClick();
    // Calls `handler` whenever `button` is clicked, for as long as this dialog lives.
    void OnClick(Engine::Button* button, std::function<void()> handler);

    Engine::Image* _layerTouch = nullptr;
    Engine::CanvasGroup* _dialog = nullptr;
};
