#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// Shrinks the statistics screen's controls on tall, narrow screens, once, when the scene is created.
class ScaleStatisticUI : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    Engine::Node* _layout = nullptr;
};
