#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// Shrinks the main menu's controls on tall, narrow screens and gives the carousel entries
// their scales when centred and at the side, once, when the scene is created.
class ScaleMenuUI : public Engine::Component {
public:
    // The table-list entries sit this much smaller than the menu's other carousel entries.
    static constexpr float _TABLE_BUTTON_OFFSET = 0.1f;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    Engine::Node* _quickPlayIcon = nullptr;
    Engine::Node* _tableIcon = nullptr;
    Engine::Node* _levelIcon = nullptr;
    Engine::Node* _watchAdsIcon = nullptr;
    Engine::Node* _nameIcon = nullptr;
    Engine::Node* _indexMenu = nullptr;
    Engine::Node* _tableTitle = nullptr;
    Engine::Node* _botUITable = nullptr;
    std::vector<Engine::Node*> _tableList;
};
