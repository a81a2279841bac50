#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Node;
}  // namespace Engine

// One level of the level map: its number, its picture by state (locked, current, passed) and a
// star once passed. A tap on an open cell broadcasts "CellClick" with the level.
//
// Layout: the component sits beside a Button on the cell's node; references "_numberText",
// "_star", "_background".
class LevelCell : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void UpdateData(int levelIndex, int maxLevelUnlocked, bool isCurrent, bool isLock);
    void OnCellClick();

    int LevelIndex() const { return _levelIndex; }
    bool IsLock() const { return _isLock; }

private:
    Engine::Label* _numberText = nullptr;
    Engine::Node* _star = nullptr;
    Engine::Image* _background = nullptr;
    int _levelIndex = 0;
    bool _isLock = false;
};
