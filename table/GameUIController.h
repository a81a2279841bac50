#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "profile/LevelManager.h"
#include "screenkit/SceneBase.h"
#include "table/RestingLoop.h"

namespace Engine {
class Button;
class Image;
class Label;
class Node;
}  // namespace Engine

class BaseDialog;
class ChipLayer;
class DailyRewardDialog;
class LeaveDialog;
class MainGameUI;
class CollectEffect;

// The table screen around the round: the balance label, the play-time counter, the pulsing
// bet circles and circling trail anchors, the level banner and the level won and lost
// dialogs, pause and side-bet help, leaving the table (a dealt hand stood first, the bets on the
// circles given back), the
// out-of-chips choices, the rewarded-video reward, the daily reward on arrival and on regaining
// focus, the rating prompt, and the saves when the scene ends or the application loses focus.
//
// The round itself is the command player's (MainGameUI).
class GameUIController : public SceneBase {
public:
    static constexpr float _TIME_PULSE = 1.5f;              // seconds of each half of a bet-circle pulse
    static constexpr float _PULSE_ALPHA = 0.3f;             // the circles' faintest alpha
    static constexpr float _TIME_TRAIL = 3.0f;              // seconds of one turn of a trail anchor
    static constexpr float _TRAIL_MAX_DELAY = 2.0f;         // seconds: each anchor's random start
    static constexpr float _TIME_LEVEL_BANNER = 0.5f;       // seconds of the banner's drop
    static constexpr float _LEVEL_BANNER_START_Y = 900.0f;  // canvas units above its place
    static constexpr float _TIME_COUNT = 1.0f;              // seconds per play-time tick
    static constexpr int _ATTENTION_LOOPS = 3;              // pulses and turns after a touch, then rest

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    // A touch, a key or the betting's start plays the attention animations again.
    void Update(float deltaSeconds) override;
    void OnKeyDown(Engine::Key key) override;
    void OnBackKey() override;

    void OnHelpClick();
    void OnPauseDialog();
    void OnNextLevelClick();
    void OnReplayClick();
    void OnLeaveButtonClick();
    void PlayBetCircleEffect();

private:
    void CreateTrailEffect();
    void WakeAttention();
    void ShowLevel();
    Engine::Routine CountTime();
    void ProcessDailyReward();

    void OnWatchAdsClick();
    void OnContinueChipClick();
    void OnContinueOtherTableClick();
    void OnCloseRewardVideo();
    void WatchRewardSuccess();
    void ShowRateDialog();
    void OnLevelWinCallback();
    void OnLevelLoseCallback();
    // Leaves for `scene`, `before` run first. With a hand dealt it asks; on yes it stands every
    // open hand, as Stand would, and leaves once the round has played out on the table. Only
    // the first of several leave, next or replay taps counts.
    void LeaveTable(const char* scene, std::function<void()> before);
    Engine::Routine LeaveAfterPlayback(const char* scene, std::function<void()> before);
    // Fades out and loads `scene`; the scene's end gives back the bets on the circles.
    void LeaveTo(const char* scene);
    // When the scene ends, however it ends (leaving, next or replay, the application closing):
    // a round still open is stood and settles by the rules, else the bets on the circles come back.
    void SettleTable();

    BaseDialog* _specialPairDialog = nullptr;
    BaseDialog* _pauseDialog = nullptr;
    LeaveDialog* _leaveDialog = nullptr;
    ChipLayer* _chipLayer = nullptr;
    Engine::Node* _panelLevel = nullptr;
    Engine::Label* _levelText = nullptr;
    BaseDialog* _winLevelDialog = nullptr;
    BaseDialog* _loseLevelDialog = nullptr;
    MainGameUI* _mainGameUI = nullptr;
    Engine::Image* _normalBetCircle = nullptr;
    Engine::Image* _specialBetCircle = nullptr;
    DailyRewardDialog* _dailyRewardDialog = nullptr;
    BaseDialog* _rewardVideoDialog = nullptr;
    std::vector<Engine::Node*> _listAnchor;
    std::vector<RestingLoop> _attention;  // the circles' pulses and the anchors' turns
    std::uint64_t _presses = 0;           // the event system's presses last seen
    bool _takingBets = false;             // the deal button was up last frame
    BaseDialog* _rateDialog = nullptr;
    CollectEffect* _collectEffect = nullptr;

    // The buttons of the screen and its dialogs that call the operations above.
    Engine::Button* _helpButton = nullptr;
    Engine::Button* _pauseButton = nullptr;
    std::vector<Engine::Button*> _leaveButtons;  // top bar, pause dialog, both level dialogs
    Engine::Button* _nextLevelButton = nullptr;
    Engine::Button* _replayButton = nullptr;

    LevelManager::CallbackId _winCallback = 0;
    LevelManager::CallbackId _loseCallback = 0;
    bool _leaving = false;
};
