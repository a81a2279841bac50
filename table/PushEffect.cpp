/*
 * Plays the push banner with two tweens started together.
 */
#include "table/PushEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"

using Engine::Tween;

void PushEffect::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_banner", _banner);
}

void PushEffect::Show() {
    Engine::Node* effect = GetNode();
    effect->SetActive(true);
    effect->localScale = {1, 1, 1};
    // The banner pops while its parent shrinks, so the tweens never drive the same scale. The pop
    // ends at 0.35 s, the shrink runs from 1.5 s to 1.75 s.
    _banner->localScale = {0, 0, 0};
    Tween::Scale(*_banner, {1, 1, 1}, _TIME_ACTION);
    Tween::Scale(*effect, {0, 0, 0}, _TIME_HIDE).SetDelay(_TIME_HOLD_END).OnComplete([effect] {
        effect->SetActive(false);
    });
}

BJ_REGISTER_COMPONENT(PushEffect);
