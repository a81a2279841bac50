#pragma once

#include "screenkit/SceneBase.h"

namespace Engine {
class Button;
}

// The level map screen: a tap on an open level starts it at the quick-play table; the back
// button and the device's back key return to the menu.
//
// Layout: as SceneBase, plus reference "_backButton".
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
};
