#pragma once

#include "screenkit/BaseDialog.h"

// The side-bet rules, closed with one button.
class SpecialPairDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void OnOkayClick();

private:
    Engine::Button* _okayButton = nullptr;
};
