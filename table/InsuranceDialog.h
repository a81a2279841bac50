#pragma once

#include <cstdint>

#include "screenkit/BaseDialog.h"

namespace Engine {
class Label;
}

// The insurance offer; the answer goes out on the bus for the command player. It sits low on
// the table, over the tray that the round has put away, so the dealer's ace and the player's
// cards stay in sight while the player decides.
class InsuranceDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    // What accepting costs and what it gives back when the dealer has blackjack, in chips.
    void UpdateData(std::int64_t stake, std::int64_t payout);

    void OnYesClick();
    void OnNoClick();

private:
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
    Engine::Label* _termsText = nullptr;
};
