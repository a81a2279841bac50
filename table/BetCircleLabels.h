#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

// The numbers on the bet circles: what lies on each circle and the table's limit on the main
// bet, so the player need not add chips up nor guess how far the table goes.
class BetCircleLabels : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;

    // A circle without chips shows no amount; a table without a limit (0) shows none.
    void UpdateData(std::int64_t normalBet, std::int64_t specialBet, std::int64_t limit);

private:
    Engine::Label* _normalBetAmount = nullptr;
    Engine::Label* _specialBetAmount = nullptr;
    Engine::Label* _limitText = nullptr;
};
