#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// Shrinks the settings screen's controls on tall, narrow screens, once, when the scene is created.
class ScaleSettingUI : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    Engine::Node* _sfxText = nullptr;
    Engine::Node* _bgmText = nullptr;
    Engine::Node* _sfxToogle = nullptr;
    Engine::Node* _bgmToogle = nullptr;
};
