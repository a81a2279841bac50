#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// Shrinks the level map's controls on tall, narrow screens, once, when the scene is created.
class ScaleLevelUI : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    std::vector<Engine::Node*> _panelList;
};
