/*
 * Draws one table entry and guards its click. SetState changes the look for the centred and side
 * positions, while AllowTouch, set from outside, decides separately whether a click goes on to
 * MenuUIButton.
 */
#include "menus/tablelist/TableUIButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screenkit/Utilities.h"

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
    // The tab after each label separates it from its amount.
    _content->SetText("Buy-in: \t" + Utilities::ConvertCoin(min) + "\nMax bet: \t" +
                      Utilities::ConvertCoin(max));
}

void TableUIButton::SetState(State state, bool hasEffect) {
    const bool enabled = state == State::Enable;
    _select->SetActive(enabled);
    // The cover is white in both states and only its opacity differs: 0 when enabled, so the entry
    // shows through, and 0.8 otherwise. The highlight above is switched at once, whatever
    // hasEffect says.
    ShowState(state, *_disable, {1, 1, 1, enabled ? 0.0f : _COVER_ALPHA_DISABLED}, *GetNode(), hasEffect);
}

void TableUIButton::OnPointerClick() {
    // A locked entry returns before the base class sees the click, so none of the base handling
    // runs.
    if (!AllowTouch) return;
    MenuUIButton::OnPointerClick();
}

BJ_REGISTER_COMPONENT(TableUIButton);
