#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// Shrinks the table's controls on tall, narrow screens, once, when the scene is created.
class ScaleMainGameUI : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    Engine::Node* _bottomUI = nullptr;
    Engine::Node* _chipUI = nullptr;
    Engine::Node* _chipLayer = nullptr;
    Engine::Node* _positionLayer = nullptr;
    Engine::Node* _slotLayer = nullptr;
    Engine::Node* _panelCoin = nullptr;
};
