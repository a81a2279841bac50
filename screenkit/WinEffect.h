#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Node;
}  // namespace Engine

// The win banner: the amount pops in over a turning light burst while decorative chips fly
// out, then the whole effect shrinks away after 1.75 s.
class WinEffect : public Engine::Component {
public:
    static constexpr float _TIME_TOTAL = 1.75f;  // seconds from Show until the effect is gone

    void BindReferences(Engine::SceneReferences& references) override;

    // Records where the scene put the decorative chips: that is where they fly to.
    void Load();
    void Show(std::int64_t coin, bool hasPair);

private:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Label* _coinText = nullptr;
    Engine::Image* _flare = nullptr;
    Engine::Node* _perfectPairText = nullptr;
    Engine::Node* _scorePanel = nullptr;
    std::vector<Engine::Node*> _listChip;
    std::vector<Engine::Node*> _startPos;
    std::vector<Engine::Vector3> _endPos;
};
