/*
 * Asks the rating question and passes the answer on. Awake ties each button to its handler, which
 * tells RatingManager first and then hides the dialog.
 */
#include "table/RatingDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/RatingManager.h"

void RatingDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_content", _content);
    references.Bind("_yesButton", _yesButton);
    references.Bind("_noButton", _noButton);
}

void RatingDialog::Awake() {
    OnClick(_yesButton, [this] { OnYesClick(); });
    OnClick(_noButton, [this] { OnNoClick(); });
}

void RatingDialog::Show(std::function<void()> showComplete) {
    BaseDialog::Show(std::move(showComplete));
    // Set again on every showing, so whatever text the label held from the layout is replaced.
    _content->SetText(_QUESTION);
}

void RatingDialog::OnYesClick() {
    RatingManager::GetInstance().OnYesClick();
    Hide();
}

void RatingDialog::OnNoClick() {
    RatingManager::GetInstance().OnNoClick();
    Hide();
}

BJ_REGISTER_COMPONENT(RatingDialog);
