#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

class BaseDialog;

// Tells the player, once, what came of a hand left open when the game was last ended in the
// background: the start stood it and settled it (StakeAside), and the menu says so.
class RoundNotice : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Start() override;

    // The sentence for a round that held `staked` chips and paid back `returned`; `settled`
    // false when it could not be finished and its stake simply stayed with the balance.
    static std::string TextOf(bool settled, std::int64_t staked, std::int64_t returned);

private:
    BaseDialog* _dialog = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _okButton = nullptr;
};
