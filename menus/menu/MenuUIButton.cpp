/*
 * Switches an entry between its two looks and runs the click flash. ShowState records the state
 * and applies colour and scale, with tweens or at once; OnPointerClick uses that state and
 * _inActionClick to decide whether Flash may start. OnClick is raised only when the second colour
 * tween completes.
 */
#include "menus/menu/MenuUIButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

namespace {
constexpr Engine::Color _WHITE{1, 1, 1, 1};
constexpr Engine::Color _DARK{0.3f, 0.3f, 0.3f, 1};
}  // namespace

void MenuUIButton::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_icon", _icon);
    references.Bind("_event", _event);
}

void MenuUIButton::SetState(State state, bool hasEffect) {
    ShowState(state, *_icon, state == State::Enable ? _WHITE : _DARK, *_icon->GetNode(), hasEffect);
}

void MenuUIButton::ShowState(State state, Engine::Image& image, Engine::Color color, Engine::Node& scaled,
                             bool hasEffect) {
    _currentState = state;
    const float scale = state == State::Enable ? _bigScale : _smallScale;
    if (hasEffect) {
        Engine::Tween::Kill(image);
        Engine::Tween::KillTag(scaled, _STATE_TAG);
        Engine::Tweens::ToColor(image, color, _TIME_ACTION);
        Engine::Tween::Scale(scaled, scale, _TIME_ACTION).SetTag(_STATE_TAG);
    } else {
        image.color = color;
        scaled.localScale = {scale, scale, scale};
    }
}

void MenuUIButton::OnPointerClick() {
    // The carousel passes a tap to each entry under the pointer, so side entries are filtered out
    // here.
    if (_currentState == State::Disable || _inActionClick) return;
    Flash();
}

void MenuUIButton::Flash() {
    // Stops a state colour change still running on the icon, so that it does not compete with the
    // flash.
    Engine::Tween::Kill(*_icon);
    // Set at once: a second tap in this frame, before the tweens begin, must be ignored too.
    _inActionClick = true;
    Engine::Tweens::ToColor(*_icon, _DARK, _TIME_CLICK);
    // Starts as the darkening ends: the entry acts 0.3 s after the tap.
    Engine::Tweens::ToColor(*_icon, _WHITE, _TIME_CLICK).SetDelay(_TIME_CLICK).OnComplete([this] {
        _inActionClick = false;
        OnClick.Raise();
    });
}

// Only stores the sizes; they show at the next ShowState.
void MenuUIButton::SetScale(float big, float small) {
    _bigScale = big;
    _smallScale = small;
}

BJ_REGISTER_COMPONENT(MenuUIButton);
