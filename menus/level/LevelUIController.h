#pragma once

#include "screenkit/SceneBase.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

// The level map screen: a tap on an open level starts it at the quick-play table; the back
// button and the device's back key return to the menu.
//
// Layout: as SceneBase, plus references "_backButton" and "_rulesText" (how a level is won).
class LevelUIController : public SceneBase {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCellClick(int levelIndex);
    void OnBackClick();

private:
    Engine::Button* _backButton = nullptr;
    Engine::Label* _rulesText = nullptr;
};
