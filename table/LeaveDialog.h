#pragma once

#include <functional>

#include "screenkit/BaseDialog.h"

// The question before leaving a table with a hand dealt: yes stands the hand and leaves, no
// (or the back key, like any dialog) stays at the table.
class LeaveDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    // Shows the question; `onYes` runs once the player answers yes.
    void Ask(std::function<void()> onYes);

private:
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
    std::function<void()> _onYes;
};
