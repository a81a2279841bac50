/*
 * Fades a panel's canvas group in and out and turns its touches on and off with it. Awake hides
 * the panel, Show opens a showing and Choose ends it. _choiceTaken ties the two together: Choose
 * sets it and Show clears it, while each stops the group's running tween before starting its own
 * fade.
 */
#include "framework/ui/BasePanel.h"

#include <charconv>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"

namespace TarnFramework::UI {

void BasePanel::BindPanel(Engine::SceneReferences& references) {
    references.Bind("_panel", _panel);
    references.Bind("_fadeDuration", _fadeDuration);
}

void BasePanel::Awake() {
    _panel->alpha = 0;
    TakeTouches(false);
}

void BasePanel::TakeTouches(bool take) {
    _panel->blocksRaycasts = take;
    _panel->interactable = take;
}

void BasePanel::Show() {
    _choiceTaken = false;
    TakeTouches(true);
    Engine::Tween::Kill(*_panel);
    Engine::Tweens::Fade(*_panel, 1, _fadeDuration).OnComplete([this] { OnShown(); });
}

bool BasePanel::Choose(std::function<void()> onHidden) {
    if (_choiceTaken) return false;
    _choiceTaken = true;
    // Touches go off before the fade starts, not when it ends, so the panel is already deaf while
    // still visible.
    TakeTouches(false);
    Engine::Tween::Kill(*_panel);
    Engine::Tweens::Fade(*_panel, 0, _FADE_OUT_DURATION).OnComplete([onHidden = std::move(onHidden)] {
        if (onHidden) onHidden();
    });
    return true;
}

void BasePanel::OnClick(Engine::Node* node, std::function<void()> action) {
    if (auto* button = node ? node->GetComponent<Engine::Button>() : nullptr)
        button->onClick.AddListener(std::move(action));
}

std::string BasePanel::NumberText(float value) {
    // The longest shortest-form float, such as -1.1754944e-38, fits well within 32 characters;
    // to_chars writes no terminator, hence the string is built from the range.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("?");
}

}  // namespace TarnFramework::UI
