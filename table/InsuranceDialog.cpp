/*
 * Shows the price and payout of insurance and broadcasts the player's yes or no. The dialog
 * neither takes chips nor remembers the answer; MainGameUI listens for both messages and passes
 * them to the game controller. UpdateData has to run before the dialog is shown, or the terms are
 * not those of the current hand.
 */
#include "table/InsuranceDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screenkit/Utilities.h"
#include "services/TarnMessenger.h"

void InsuranceDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_yesButton", _yesButton);
    references.Bind("_noButton", _noButton);
    references.Bind("_termsText", _termsText);
}

void InsuranceDialog::UpdateData(std::int64_t stake, std::int64_t payout) {
    // One line each, so that no amount breaks the sentence at a different word.
    _termsText->SetText("Costs " + Utilities::ConvertCoin(stake) + "\nPays " +
                        Utilities::ConvertCoin(payout) + " if the dealer has blackjack");
}

void InsuranceDialog::Awake() {
    OnClick(_yesButton, [this] { OnYesClick(); });
    OnClick(_noButton, [this] { OnNoClick(); });
}

void InsuranceDialog::OnYesClick() {
    PlayClick();
    TarnFramework::Messenger::TarnMessenger::BroadCast("AcceptInsurance");
    // Hidden after the broadcast, so the listeners are told while the dialog is still closing.
    Hide();
}

void InsuranceDialog::OnNoClick() {
    PlayClick();
    TarnFramework::Messenger::TarnMessenger::BroadCast("DeclineInsurance");
    Hide();
}

BJ_REGISTER_COMPONENT(InsuranceDialog);
