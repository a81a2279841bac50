/*
 * Plays the loss banner as four tweens on two nodes, then switches its own node off. With the
 * times in the header, the slides in run from 0 to 0.6 s, the banner rests until 1.2 s, and the
 * slides out end at 1.8 s.
 */
#include "table/LoseEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"

using Engine::Tween;

void LoseEffect::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_losePanel", _losePanel);
    references.Bind("_loseText", _loseText);
}

void LoseEffect::Show() {
    Engine::Node* effect = GetNode();
    effect->SetActive(true);
    _losePanel->localPosition = {_RIGHT_POS_X, 0, 0};
    _loseText->localPosition = {_LEFT_POS_X, 0, 0};
    Tween::LocalMove(*_losePanel, {0, 0, 0}, _TIME_ACTION);
    Tween::LocalMove(*_loseText, {0, 0, 0}, _TIME_ACTION);
    Tween::LocalMove(*_losePanel, {_LEFT_POS_X, 0, 0}, _TIME_ACTION).SetDelay(_TIME_HOLD_END);
    Tween::LocalMove(*_loseText, {_RIGHT_POS_X, 0, 0}, _TIME_ACTION)
        .SetDelay(_TIME_HOLD_END)
        .OnComplete([effect] { effect->SetActive(false); });
}

BJ_REGISTER_COMPONENT(LoseEffect);
