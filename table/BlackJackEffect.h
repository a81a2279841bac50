#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine

// "BLACK" then "JACK" pop in, then the amount; the effect shrinks away after 1.75 s.
class BlackJackEffect : public Engine::Component {
public:
    static constexpr float _TIME_ACTION = 0.35f;  // seconds of each pop
    static constexpr float _TIME_TOTAL = 1.75f;

    void BindReferences(Engine::SceneReferences& references) override;
    void Show(std::int64_t coin);

private:
    Engine::Node* _blackText = nullptr;
    Engine::Node* _jackText = nullptr;
    Engine::Label* _coinText = nullptr;
    Engine::Node* _scorePanel = nullptr;
};
