/*
 * Wires the one button of the side-bet rules dialog: the reference has to be bound before Awake
 * attaches the handler, which plays the click and hides the dialog.
 */
#include "table/SpecialPairDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"

void SpecialPairDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_okayButton", _okayButton);
}

void SpecialPairDialog::Awake() {
    OnClick(_okayButton, [this] { OnOkayClick(); });
}

void SpecialPairDialog::OnOkayClick() {
    PlayClick();
    Hide();
}

BJ_REGISTER_COMPONENT(SpecialPairDialog);
