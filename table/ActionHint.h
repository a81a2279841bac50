#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "rules/controller/GameController.h"

class MainGameUI;
struct ActiveActionCommand;

// The hint: while the player chose to see it (SwitchSetting::_HINT), the action buttons' glow
// sits behind the button of the action the basic strategy (BasicStrategy) takes for the hand in
// play against the dealer's face-up card, among the actions the table offers. Nothing glows
// while the hint is off.
//
// Layout: on the glow's node (hidden at first), a child of the action buttons' group drawn before them.
class ActionHint : public Engine::Component {
public:
    // The action buttons of `table` have just come for the hand in play, with these offered.
    void Show(MainGameUI& table, const ActiveActionCommand& offer);
    void Hide();
    // The action glowing, none while nothing does.
    std::optional<GameController::PlayerAction> Shown() const { return _shown; }

private:
    std::optional<GameController::PlayerAction> _shown;
};
