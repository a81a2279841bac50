/*
 * Plays the blackjack win as a set of scale tweens started together and spaced by their delays,
 * then switches its own node off.
 */
#include "table/BlackJackEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "screenkit/Utilities.h"

using Engine::Tween;

void BlackJackEffect::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_blackText", _blackText);
    references.Bind("_jackText", _jackText);
    references.Bind("_coinText", _coinText);
    references.Bind("_scorePanel", _scorePanel);
}

void BlackJackEffect::Show(std::int64_t coin) {
    Engine::Node* effect = GetNode();
    effect->SetActive(true);
    // The previous run ended with this node shrunk to zero, so without the reset a second Show
    // would stay invisible.
    effect->localScale = {1, 1, 1};
    _blackText->localScale = {0, 0, 0};
    _jackText->localScale = {0, 0, 0};
    _scorePanel->localScale = {0, 0, 0};
    _coinText->SetText("+" + Utilities::ConvertCoin(coin));

    // The pops run end to end, at 0 to 0.35 s, 0.35 to 0.7 s and 0.7 to 1.05 s; the whole then
    // holds until 1.5 s and is gone at 1.75 s.
    Tween::Scale(*_blackText, {1, 1, 1}, _TIME_ACTION);
    Tween::Scale(*_jackText, {1, 1, 1}, _TIME_ACTION).SetDelay(_TIME_ACTION);
    Tween::Scale(*_scorePanel, {1, 1, 1}, _TIME_ACTION).SetDelay(2 * _TIME_ACTION);
    Tween::Scale(*effect, {0, 0, 0}, 0.25f).SetDelay(1.5f).OnComplete([effect] { effect->SetActive(false); });
}

BJ_REGISTER_COMPONENT(BlackJackEffect);
