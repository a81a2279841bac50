#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "screenkit/BaseDialog.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine

// Tells the player the day's reward, with the days of the run as a row of tiles: the days
// already rewarded, today's, and those to come. The action handed to Show (crediting the chips) runs as
// soon as the dialog has faded in, before the player presses OK.
//
// The reward has already been taken from the daily run when the dialog opens, so its action
// must never be lost: if the dialog goes away before its fade-in ends (the scene is left, the
// application closes), the action runs then. Either way it runs exactly once.
class DailyRewardDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(std::int64_t coin, std::function<void()> action);
    void OnOkClick();

    // True while an action waits for the end of the fade-in.
    bool HasPendingAction() const { return static_cast<bool>(_pendingAction); }
    // The chips of that action, 0 when none waits.
    std::int64_t PendingCoin() const { return _pendingAction ? _pendingCoin : 0; }

    static constexpr const char* _TILE_CLAIMED = "Sprites/Dialogs/DayTileClaimed";
    static constexpr const char* _TILE_TODAY = "Sprites/Dialogs/DayTileToday";
    static constexpr const char* _TILE_LATER = "Sprites/Dialogs/DayTile";

private:
    // The plain Show of every dialog would open this one without its reward action; kept out of
    // reach, not hidden by accident.
    using BaseDialog::Show;

    void RunPendingAction();
    void ShowDays();

    Engine::Label* _content = nullptr;
    // One tile per day of the run, first day first; each has an Image and the labels
    // "Caption" and "Amount". Days beyond the reward list hide their tile.
    std::vector<Engine::Node*> _listDay;
    Engine::Button* _okButton = nullptr;
    std::function<void()> _pendingAction;
    std::int64_t _pendingCoin = 0;
};
