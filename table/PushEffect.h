#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// The push banner: a round that gave back exactly what was staked on it. It pops up, holds
// and shrinks away on the blackjack effect's timing.
class PushEffect : public Engine::Component {
public:
    static constexpr float _TIME_ACTION = 0.35f;   // seconds of the pop
    static constexpr float _TIME_HOLD_END = 1.5f;  // when the banner starts to go
    static constexpr float _TIME_HIDE = 0.25f;     // seconds it takes to go

    void BindReferences(Engine::SceneReferences& references) override;
    void Show();

private:
    Engine::Node* _banner = nullptr;
};
