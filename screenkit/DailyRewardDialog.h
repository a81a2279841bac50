#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "screenkit/BaseDialog.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine
class CollectEffect;

// Tells the player the day's reward, with the days of the run as a row of tiles: the days
// already rewarded, today's, and those to come. The action handed to Show (taking and
// crediting the chips) runs when the player presses OK, so the chips arrive as the dialog goes.
//
// Until then the reward is still due in the daily run: if the dialog goes away without OK (the
// scene is left, the application closes), its action is dropped and the next visit offers the
// reward again.
class DailyRewardDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    // What a screen does when it opens and when the game comes back to it: finishes a claim a
    // kill cut short, moves the run on, and shows the day's reward if one is due; OK claims it
    // (DailyRewardClaim) and `collect` brings the chips to the balance.
    void Offer(CollectEffect& collect);

    void Show(std::int64_t coin, std::function<void()> action);
    void OnOkClick();

    // True while an action waits for OK.
    bool HasPendingAction() const { return static_cast<bool>(_pendingAction); }
    // The chips `Offer` has credited since this dialog was made.
    std::int64_t CreditedCoin() const { return _creditedCoin; }

    static constexpr const char* _TILE_CLAIMED = "Sprites/Dialogs/DayTileClaimed";
    static constexpr const char* _TILE_TODAY = "Sprites/Dialogs/DayTileToday";
    static constexpr const char* _TILE_LATER = "Sprites/Dialogs/DayTile";

private:
    // The plain Show of every dialog would open this one without its reward action; kept out of
    // reach, not hidden by accident.
    using BaseDialog::Show;

    void ShowDays();

    Engine::Label* _content = nullptr;
    // One tile per day of the run, first day first; each has an Image and the labels
    // "Caption" and "Amount". Days beyond the reward list hide their tile.
    std::vector<Engine::Node*> _listDay;
    Engine::Button* _okButton = nullptr;
    std::function<void()> _pendingAction;
    std::int64_t _creditedCoin = 0;
};
