#pragma once

#include "screenkit/BaseDialog.h"

// The insurance offer; the answer goes out on the bus for the command player.
class InsuranceDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void OnYesClick();
    void OnNoClick();

private:
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
};
