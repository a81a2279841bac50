#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// The loss banner: panel and text slide in from opposite sides, hold, and slide out.
class LoseEffect : public Engine::Component {
public:
    static constexpr float _RIGHT_POS_X = 800;
    static constexpr float _LEFT_POS_X = -800;
    static constexpr float _TIME_ACTION = 0.6f;    // seconds of each slide
    static constexpr float _TIME_HOLD_END = 1.2f;  // when the slides out start

    void BindReferences(Engine::SceneReferences& references) override;
    void Show();

private:
    Engine::Node* _losePanel = nullptr;
    Engine::Node* _loseText = nullptr;
};
