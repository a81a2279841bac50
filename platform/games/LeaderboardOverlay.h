#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Platform::Games {

// The games service's leaderboard screen ("LeaderboardOverlay" scene, loaded over the game):
// one row per defined leaderboard with the player's best score and the date it was reached.
// Rows beyond the defined leaderboards are hidden. The close button or the back key unloads
// the overlay.
class LeaderboardOverlay final : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Start() override;
    void OnBackKey() override { Close(); }
    void OnDestroy() override;

    void Close();

    // "12.500": scores grouped as the game writes every amount.
    static std::string FormatScore(std::int64_t score);

private:
    void Fill();

    std::vector<Engine::Node*> _rows;
    std::vector<Engine::Label*> _titleLabels;
    std::vector<Engine::Label*> _valueLabels;
    std::vector<Engine::Label*> _dateLabels;
    Engine::Button* _closeButton = nullptr;
    Engine::EventToken _closeListener = 0;
};

}  // namespace Platform::Games
