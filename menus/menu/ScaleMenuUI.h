#pragma once

#include <vector>

#include "screenkit/ScaleScreenUI.h"

namespace Engine {
class Node;
}

// Fits the main menu and the table list to the screen's shape (ScaleScreenUI) and gives the
// carousel entries their scales when centred and at the side, once, when the scene is created.
class ScaleMenuUI : public ScaleScreenUI {
public:
    // The table-list entries sit this much smaller than the menu's other carousel entries.
    static constexpr float _TABLE_BUTTON_OFFSET = 0.1f;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    Engine::Node* _quickPlayIcon = nullptr;
    Engine::Node* _tableIcon = nullptr;
    Engine::Node* _levelIcon = nullptr;
    std::vector<Engine::Node*> _tableList;
};
