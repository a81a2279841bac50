#pragma once

#include "screenkit/BaseDialog.h"

namespace Engine {
class Button;
}

// The question the back key asks on the main menu, where there is no screen to go back to:
// yes closes the application, no keeps playing.
class QuitDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void OnYesClick();
    void OnNoClick();

private:
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
};
