#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "rules/controller/GameController.h"

namespace Engine {
class Button;
}  // namespace Engine

struct ActiveActionCommand;

// The hint: while the player chose to see it (SwitchSetting::_HINT), the action buttons' glow
// sits behind the button of the action the basic strategy (BasicStrategy) takes for the hand in
// play against the dealer's face-up card, among the actions the table offers. Nothing glows
// while the hint is off.
//
// Layout: on the glow's node (hidden at first), a child of the action buttons' group drawn before them;
// references "_hitButton", "_standButton", "_doubleButton", "_splitButton", "_surrenderButton".
class ActionHint : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;

    // The action buttons have just come for the hand in play, with these offered.
    void Show(const GameController& controller, const ActiveActionCommand& offer);
    void Hide();
    // The action glowing, none while nothing does.
    std::optional<GameController::PlayerAction> Shown() const { return _shown; }

private:
    Engine::Button* ButtonOf(GameController::PlayerAction action) const;

    Engine::Button* _hitButton = nullptr;
    Engine::Button* _standButton = nullptr;
    Engine::Button* _doubleButton = nullptr;
    Engine::Button* _splitButton = nullptr;
    Engine::Button* _surrenderButton = nullptr;
    std::optional<GameController::PlayerAction> _shown;
};
