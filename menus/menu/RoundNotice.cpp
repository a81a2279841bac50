/*
 * Shows a dialog at the start of the scene when StakeAside holds a notice about the player's last
 * hand, and otherwise leaves the dialog alone.
 */
#include "menus/menu/RoundNotice.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/StakeAside.h"
#include "screenkit/BaseDialog.h"
#include "screenkit/Utilities.h"

void RoundNotice::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_dialog", _dialog);
    references.Bind("_text", _text);
    references.Bind("_okButton", _okButton);
}

void RoundNotice::Start() {
    // Without a notice, Start stops here, so the button gets no listener and the dialog is never
    // shown from here.
    const auto notice = StakeAside::TakeNotice();
    if (!notice) return;
    _text->SetText(TextOf(notice->Settled, notice->Staked, notice->Returned));
    _okButton->onClick.AddListener([this] { _dialog->Hide(); });
    _dialog->Show();
}

// The unsettled case comes first because its amounts are not used. For a settled hand the sentence
// names the difference, not the payout: 100 staked and 250 returned is a win of 150, 100 and 0 a
// loss of 100, 100 and 100 a push.
std::string RoundNotice::TextOf(bool settled, std::int64_t staked, std::int64_t returned) {
    if (!settled) return "Your last hand could not be finished: its stake is back on your balance.";
    const std::string start = "Your last hand was stood: ";
    if (returned > staked) return start + "you won " + Utilities::ConvertCoin(returned - staked) + ".";
    if (returned < staked) return start + "you lost " + Utilities::ConvertCoin(staked - returned) + ".";
    return start + "a push, your " + Utilities::ConvertCoin(staked) + " came back.";
}

BJ_REGISTER_COMPONENT(RoundNotice);
