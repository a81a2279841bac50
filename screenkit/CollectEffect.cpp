/*
 * Plays chips flying to the balance label. Play shows the balance without the gift, starts the
 * floating amount and the staggered chips, and sets a timer that calls Land. Land shows the
 * current balance, pops the label and, once the total time is up, switches the effect off. Tweens
 * on the nodes it reuses are killed first, so a replay starts afresh.
 */
#include "screenkit/CollectEffect.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "profile/GameDataManager.h"
#include "screenkit/Utilities.h"

using Engine::Tween;

void CollectEffect::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_listChip", _listChip);
    references.Bind("_amountText", _amountText);
    references.Bind("_balance", _balance);
}

void CollectEffect::Play(std::int64_t coin) {
    Engine::Node* effect = GetNode();
    effect->SetActive(true);
    _playing = true;
    // Expects `coin` to be credited already: with 1500 in the balance and a gift of 500, the label
    // shows 1000 until the chips land.
    _balance->SetText(Utilities::ConvertCoin(GameDataManager::Instance().Coin() - coin));

    Engine::Node* amount = _amountText->GetNode();
    Tween::Kill(*amount);
    amount->localPosition = {0, 0, 0};
    _amountText->SetText("+" + Utilities::ConvertCoin(coin));
    _amountText->color.a = 1;
    Tween::LocalMoveY(*amount, 120, _TIME_TOTAL);
    // The delay makes the fade's last 0.4 seconds end together with the rise.
    Engine::Tweens::Fade(*_amountText, 0, 0.4f).SetDelay(_TIME_TOTAL - 0.4f);

    const Engine::Vector3 target = _balance->GetNode()->Position();
    for (std::size_t i = 0; i < _listChip.size(); ++i) {
        Engine::Node* chip = _listChip[i];
        Tween::Kill(*chip);
        chip->localPosition = {0, 0, 0};
        chip->localScale = {1, 1, 1};
        const float delay = _TIME_STAGGER * static_cast<float>(i);
        Tween::Move(*chip, target, _TIME_FLIGHT).SetDelay(delay);
        Tween::Scale(*chip, 0.5f, _TIME_FLIGHT).SetDelay(delay);
    }
    // Counts one stagger per chip, while the last chip starts after one fewer, so Land comes one
    // stagger after that chip arrives.
    const float lastArrival = _TIME_FLIGHT + _TIME_STAGGER * static_cast<float>(_listChip.size());
    Tween::Kill(*effect);
    // This tween serves as a timer: what matters is its completion, which calls Land.
    Tween::Scale(*effect, 1, lastArrival).OnComplete([this] { Land(); });
}

void CollectEffect::PlayHeld() {
    if (_held <= 0) return;
    // Empties `_held` before playing, so a second call does not show the same amount again.
    Play(std::exchange(_held, 0));
}

// The balance is read again: anything credited or staked during the flight shows too.
void CollectEffect::Land() {
    Engine::Node* label = _balance->GetNode();
    _balance->SetText(Utilities::ConvertCoin(GameDataManager::Instance().Coin()));
    // Zero scale hides the landed chips; Play sets them back to full size.
    for (Engine::Node* chip : _listChip) chip->localScale = {0, 0, 0};
    const float landed = _TIME_FLIGHT + _TIME_STAGGER * static_cast<float>(_listChip.size());
    Tween::Kill(*label);
    label->localScale = {1.25f, 1.25f, 1};
    Tween::Scale(*label, 1, _TIME_TOTAL - landed);
    Engine::Node* effect = GetNode();
    // Waits out what is left of `_TIME_TOTAL`, so the amount text finishes before its node is
    // switched off.
    Tween::Scale(*effect, 1, _TIME_TOTAL - landed).OnComplete([this, effect] {
        _playing = false;
        effect->SetActive(false);
    });
}

BJ_REGISTER_COMPONENT(CollectEffect);
