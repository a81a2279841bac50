#include "menus/tablelist/TableUIButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "menus/base/Utilities.h"

namespace {
constexpr float _COVER_ALPHA_DISABLED = 0.8f;
}  // namespace

void TableUIButton::BindReferences(Engine::SceneReferences& references) {
    MenuUIButton::BindReferences(references);
    references.Bind("_content", _content);
    references.Bind("_disable", _disable);
    references.Bind("_select", _select);
}

void TableUIButton::UpdateData(std::int64_t min, std::int64_t max) {
    _content->SetText("Min: \t" + Utilities::ConvertCoin(min) + "\nMax: \t" + Utilities::ConvertCoin(max));
}

void TableUIButton::SetState(State state, bool hasEffect) {
    _currentState = state;
    const bool enabled = state == State::Enable;
    const Engine::Color cover{1, 1, 1, enabled ? 0.0f : _COVER_ALPHA_DISABLED};
    const float scale = enabled ? _bigScale : _smallScale;
    _select->SetActive(enabled);
    Engine::Node& entry = *GetNode();
    if (hasEffect) {
        Engine::Tween::Kill(*_disable);
        Engine::Tween::KillTag(entry, _STATE_TAG);
        Engine::Tweens::ToColor(*_disable, cover, _TIME_ACTION);
        Engine::Tween::Scale(entry, scale, _TIME_ACTION).SetTag(_STATE_TAG);
    } else {
        _disable->color = cover;
        entry.localScale = {scale, scale, scale};
    }
}

void TableUIButton::OnPointerClick() {
    if (!AllowTouch) return;
    MenuUIButton::OnPointerClick();
}

BJ_REGISTER_COMPONENT(TableUIButton);
