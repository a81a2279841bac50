/*
 * Asks whether to leave the table and runs the caller's function on yes. Ask stores that function,
 * and either button empties it again, so one question leads to one answer at most.
 */
#include "table/LeaveDialog.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"

void LeaveDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_yesButton", _yesButton);
    references.Bind("_noButton", _noButton);
}

void LeaveDialog::Awake() {
    OnClick(_yesButton, [this] {
        PlayClick();
        // Taken before hiding: a second tap while the dialog fades out answers nothing.
        std::function<void()> onYes = std::exchange(_onYes, {});
        Hide();
        // Runs from the local copy, so the callback may call Ask again without its new function
        // being lost.
        if (onYes) onYes();
    });
    OnClick(_noButton, [this] {
        PlayClick();
        _onYes = {};
        Hide();
    });
}

void LeaveDialog::Ask(std::function<void()> onYes) {
    _onYes = std::move(onYes);
    Show();
}

BJ_REGISTER_COMPONENT(LeaveDialog);
