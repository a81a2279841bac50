#include "menus/menu/QuitDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"

void QuitDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_yesButton", _yesButton);
    references.Bind("_noButton", _noButton);
}

void QuitDialog::Awake() {
    OnClick(_yesButton, [this] { OnYesClick(); });
    OnClick(_noButton, [this] { OnNoClick(); });
}

// Nothing to save first: the host ends as when its window is closed, tearing the scenes down
// with what each saves on the way out. The dialog goes as after a No, so that a host that does
// not end (a headless run) is left on a menu that takes touches.
void QuitDialog::OnYesClick() {
    PlayClick();
    Hide();
    Engine::FrameLoop::RequestQuit();
}

void QuitDialog::OnNoClick() {
    PlayClick();
    Hide();
}

BJ_REGISTER_COMPONENT(QuitDialog);
