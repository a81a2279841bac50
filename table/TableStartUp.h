#pragma once

#include "menus/base/SceneBase.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

class ChipLayer;
class MainGameUI;

// The table screen's own start and exit while it has no full HUD: loads the player data and
// the card sprites, builds the chip tray for the current table, keeps the balance label
// current and leaves the table with the chips on the bet areas given back.
class TableStartUp : public SceneBase {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnLeaveButtonClick();

private:
    void UpdateCoin(std::int64_t coin);

    ChipLayer* _chipLayer = nullptr;
    MainGameUI* _mainGameUI = nullptr;
    Engine::Label* _playerCoin = nullptr;
    Engine::Button* _leaveButton = nullptr;
    bool _leaving = false;
};
