#pragma once

#include <cstdint>
#include <functional>

#include "table/BaseDialog.h"

namespace Engine {
class Label;
}

// Tells the player the day's reward. The action handed to Show (crediting the chips) runs as
// soon as the dialog has faded in, before the player presses OK.
//
// The reward has already been taken from the daily run when the dialog opens, so its action
// must never be lost: if the dialog goes away before its fade-in ends (the scene is left, the
// application closes), the action runs then. Either way it runs exactly once.
class DailyRewardDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(std::int64_t coin, std::function<void()> action);
    void OnOkClick();

    // True while an action waits for the end of the fade-in.
    bool HasPendingAction() const { return static_cast<bool>(_pendingAction); }

private:
    void RunPendingAction();

    Engine::Label* _content = nullptr;
    Engine::Button* _okButton = nullptr;
    std::function<void()> _pendingAction;
};
