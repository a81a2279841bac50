/*
 * Plays the win banner as overlapping tweens on one timeline. Load stores the chips' resting
 * places and must run before the first Show, because Show moves the chips to their start points
 * and flies them back to the stored places. Show first resets what an earlier run left behind,
 * then starts the entrances and a closing shrink that switches the node off.
 */
#include "screenkit/WinEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "screenkit/Utilities.h"

using Engine::Tween;

void WinEffect::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_canvasGroup", _canvasGroup);
    references.Bind("_coinText", _coinText);
    references.Bind("_flare", _flare);
    references.Bind("_perfectPairText", _perfectPairText);
    references.Bind("_scorePanel", _scorePanel);
    references.Bind("_listChip", _listChip);
    references.Bind("_startPos", _startPos);
}

void WinEffect::Load() {
    _endPos.clear();
    for (Engine::Node* chip : _listChip) _endPos.push_back(chip->Position());
}

void WinEffect::Show(std::int64_t coin, bool hasPair) {
    Engine::Node* effect = GetNode();
    Engine::Node* group = _canvasGroup->GetNode();
    effect->SetActive(true);
    // The closing shrink of an earlier run leaves this at scale zero.
    group->localScale = {1, 1, 1};
    _scorePanel->localScale = {0, 0, 0};
    _flare->GetNode()->localRotation = 0;
    _perfectPairText->localScale = {0, 0, 0};

    // The shortest list sets the count, so without Load no chip moves.
    const std::size_t chips = std::min({_listChip.size(), _startPos.size(), _endPos.size()});
    for (std::size_t i = 0; i < chips; ++i) {
        _listChip[i]->SetPosition(_startPos[i]->Position());
        if (auto* image = _listChip[i]->GetComponent<Engine::Image>()) image->color = {1, 1, 1, 0};
    }

    _coinText->SetText("+" + Utilities::ConvertCoin(coin));
    _coinText->color = {1, 1, 1, 0};
    _flare->color = {1, 1, 1, 0};

    Tween::Scale(*_scorePanel, {1.3f, 1.3f, 1}, 0.35f);
    Tween::Scale(*_scorePanel, {1, 1, 1}, 0.15f).SetDelay(0.35f);
    Engine::Tweens::Fade(*_flare, 1, 0.75f);
    // A turn lasts 5 s against 1.75 s for the effect, so an earlier one may be unfinished.
    Tween::Kill(*_flare->GetNode());
    Tween::Rotate(*_flare->GetNode(), 360, 5, Engine::RotateMode::FullAngle);
    Engine::Tweens::Fade(*_coinText, 1, 0.5f);
    for (std::size_t i = 0; i < chips; ++i) {
        Tween::Move(*_listChip[i], _endPos[i], 0.75f);
        if (auto* image = _listChip[i]->GetComponent<Engine::Image>()) Engine::Tweens::Fade(*image, 1, 0.75f);
    }
    if (hasPair) Tween::Scale(*_perfectPairText, {1, 1, 1}, 0.25f).SetDelay(0.5f);
    // Fades, flights and pops end by 0.75 s, so the banner rests half a second before this starts
    // at 1.25 s.
    Tween::Scale(*group, {0, 0, 0}, 0.5f).SetDelay(1.25f).OnComplete([effect] { effect->SetActive(false); });
}

BJ_REGISTER_COMPONENT(WinEffect);
