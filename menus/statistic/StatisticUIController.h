#pragma once

#include <cstdint>
#include <string>

#include "screenkit/SceneBase.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

// The statistics screen: the player's lifetime statistics, read once when the screen opens,
// with a zero shown as "-"; a back button to the menu and a leaderboard button.
//
// Layout: as SceneBase, plus the eight value labels "_totalTimePlay", "_totalWin",
// "_totalLose", "_totalPush", "_blackjacks", "_busts", "_highestBet", "_highestGain" and the
// buttons "_backButton", "_leaderboardButton".
class StatisticUIController : public SceneBase {
public:
    static constexpr std::int64_t _MIN_VALUE = 60;     // seconds in a minute
    static constexpr std::int64_t _HOUR_VALUE = 3600;  // seconds in an hour
    static constexpr std::int64_t _DAY_VALUE = 86400;  // seconds in a day

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;

    void ShowContent();
    void OnBackClick();
    void OnLeaderboardClick();

    // Whole seconds as "1d 1h 1m 1s ": from the largest non-zero unit down, each followed by
    // one space.
    static std::string ConvertTime(std::int64_t time);

private:
    Engine::Label* _totalTimePlay = nullptr;
    Engine::Label* _totalWin = nullptr;
    Engine::Label* _totalLose = nullptr;
    Engine::Label* _totalPush = nullptr;
    Engine::Label* _blackjacks = nullptr;
    Engine::Label* _busts = nullptr;
    Engine::Label* _highestBet = nullptr;
    Engine::Label* _highestGain = nullptr;
    Engine::Button* _backButton = nullptr;
    Engine::Button* _leaderboardButton = nullptr;
};
