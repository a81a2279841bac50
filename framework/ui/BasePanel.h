#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Node;
}  // namespace Engine

namespace TarnFramework::UI {

// What the pop-up panels share: the group whose alpha shows and hides the panel, the fades, and
// the rules that keep a panel's choice single.
//
// A panel starts transparent. It takes touches only while shown or fading in: hidden or fading
// out, its group neither blocks them nor lets its buttons be pressed, so an invisible button
// never takes a tap. It takes one choice per showing: a second tap during the fade-out, or any
// choice until the next Show, does nothing, so a reward is never credited twice.
// Layout: reference "_panel" (the CanvasGroup), field "_fadeDuration" (seconds of the fade-in).
class BasePanel : public Engine::Component {
public:
    static constexpr float _FADE_OUT_DURATION = 0.45f;

    void Awake() override;
    // Fades in; when the fade-in ends, OnShown.
    void Show();
    // The shortest text that reads back as the same number: 5, 2.5, 0.1.
    static std::string NumberText(float value);

protected:
    void BindPanel(Engine::SceneReferences& references);
    // Starts the fade-out and runs `onHidden` (if any) when it ends; false, doing nothing, when
    // this showing's choice was taken already.
    bool Choose(std::function<void()> onHidden);
    virtual void OnShown() {}
    // Calls `action` when the button on `node` is clicked (nothing without a node or a button).
    static void OnClick(Engine::Node* node, std::function<void()> action);

    Engine::CanvasGroup* _panel = nullptr;
    float _fadeDuration = 0.65f;

private:
    void TakeTouches(bool take);

    bool _choiceTaken = false;
};

}  // namespace TarnFramework::UI
