#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

// Writes the table scene's fixed texts when the scene is created, so they live in one place.
class UpdateTextMainGame : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    Engine::Label* _normalBetText = nullptr;
    Engine::Label* _specialBetText = nullptr;
    Engine::Label* _dialogInsuranceText = nullptr;
    Engine::Label* _dialogSpecialPairTitle = nullptr;
    Engine::Label* _dialogSpecialPairContent = nullptr;
    Engine::Label* _dialogWinLevelContent = nullptr;
    Engine::Label* _dialogWinLevelButton = nullptr;
    Engine::Label* _dialogLoseLevelContent = nullptr;
    Engine::Label* _dialogLoseLevelButton = nullptr;
};
