#include "table/GameUIController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "monetisation/AdsManager.h"
#include "profile/CheckDailyReward.h"
#include "profile/GameDataManager.h"
#include "profile/StakeAside.h"
#include "rules/controller/RoundNote.h"
#include "screenkit/BaseDialog.h"
#include "screenkit/CollectEffect.h"
#include "screenkit/DailyRewardDialog.h"
#include "screenkit/ResourceManager.h"
#include "screenkit/SceneName.h"
#include "screenkit/Sound.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"
#include "table/ChipLayer.h"
#include "table/LeaveDialog.h"
#include "table/MainGameUI.h"

using TarnFramework::Messenger::TarnMessenger;

namespace {
void PlayClick() {
    TarnFramework::Sound::TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
}
}  // namespace

void GameUIController::BindReferences(Engine::SceneReferences& references) {
    SceneBase::BindReferences(references);
    references.Bind("_specialPairDialog", _specialPairDialog);
    references.Bind("_pauseDialog", _pauseDialog);
    references.Bind("_leaveDialog", _leaveDialog);
    references.Bind("_chipLayer", _chipLayer);
    references.Bind("_panelLevel", _panelLevel);
    references.Bind("_levelText", _levelText);
    references.Bind("_winLevelDialog", _winLevelDialog);
    references.Bind("_loseLevelDialog", _loseLevelDialog);
    references.Bind("_mainGameUI", _mainGameUI);
    references.Bind("_normalBetCircle", _normalBetCircle);
    references.Bind("_specialBetCircle", _specialBetCircle);
    references.Bind("_dailyRewardDialog", _dailyRewardDialog);
    references.Bind("_rewardVideoDialog", _rewardVideoDialog);
    references.Bind("_listAnchor", _listAnchor);
    references.Bind("_rateDialog", _rateDialog);
    references.Bind("_collectEffect", _collectEffect);
    references.Bind("_helpButton", _helpButton);
    references.Bind("_pauseButton", _pauseButton);
    references.Bind("_leaveButtons", _leaveButtons);
    references.Bind("_nextLevelButton", _nextLevelButton);
    references.Bind("_replayButton", _replayButton);
}

// The tray is built here rather than in Start, before any Start runs, so that the command
// player's first marking of the affordable chips already sees it.
void GameUIController::Awake() {
    GameDataManager& data = GameDataManager::Instance();
    data.Load();
    CheckDailyReward::GetInstance().Load();
    PlayBetCircleEffect();
    CreateTrailEffect();
    ResourceManager::Load();
    _chipLayer->CreateChip(data.GetChipSettings());

    _helpButton->onClick.AddListener([this] { OnHelpClick(); });
    _pauseButton->onClick.AddListener([this] { OnPauseDialog(); });
    for (Engine::Button* button : _leaveButtons)
        button->onClick.AddListener([this] { OnLeaveButtonClick(); });
    _nextLevelButton->onClick.AddListener([this] { OnNextLevelClick(); });
    _replayButton->onClick.AddListener([this] { OnReplayClick(); });
}

void GameUIController::Start() {
    TransitionIn([this] {
        for (Engine::Node* anchor : _listAnchor) anchor->SetActive(true);
    });
    Engine::RoutineScheduler::Start(*this, CountTime());
    ShowLevel();

    TarnMessenger::AddEvent("InGame_WatchAds", this, &GameUIController::OnWatchAdsClick);
    TarnMessenger::AddEvent("InGame_ContinueChip", this, &GameUIController::OnContinueChipClick);
    TarnMessenger::AddEvent("InGame_ContinueTable", this, &GameUIController::OnContinueOtherTableClick);
    TarnMessenger::AddEvent("CloseRewardVideo", this, &GameUIController::OnCloseRewardVideo);
    TarnMessenger::AddEvent("WatchRewardAdsSuccess", this, &GameUIController::WatchRewardSuccess);
    TarnMessenger::AddEvent("ShowRating", this, &GameUIController::ShowRateDialog);

    LevelManager& level = LevelManager::Default();
    _winCallback = level.AddWinCallback([this] { OnLevelWinCallback(); });
    _loseCallback = level.AddLoseCallback([this] { OnLevelLoseCallback(); });

    ProcessDailyReward();
}

void GameUIController::OnDestroy() {
    TarnMessenger::RemoveEvent("InGame_WatchAds", this, &GameUIController::OnWatchAdsClick);
    TarnMessenger::RemoveEvent("InGame_ContinueChip", this, &GameUIController::OnContinueChipClick);
    TarnMessenger::RemoveEvent("InGame_ContinueTable", this, &GameUIController::OnContinueOtherTableClick);
    TarnMessenger::RemoveEvent("CloseRewardVideo", this, &GameUIController::OnCloseRewardVideo);
    TarnMessenger::RemoveEvent("WatchRewardAdsSuccess", this, &GameUIController::WatchRewardSuccess);
    TarnMessenger::RemoveEvent("ShowRating", this, &GameUIController::ShowRateDialog);
    LevelManager& level = LevelManager::Default();
    level.RemoveCallback(_winCallback);
    level.RemoveCallback(_loseCallback);
    Engine::RoutineScheduler::StopAll(*this);
    // Forgotten before the round settles: a crash between the two leaves the stake with the
    // saved balance rather than a round to settle a second time.
    StakeAside::Forget(Engine::KeyValueStore::Current());
    SettleTable();
    GameDataManager& data = GameDataManager::Instance();
    data.SavePlayerData();
    data.SaveStatisticData();
}

// The save at a focus loss counts the chips on the table as the player's; a round in progress
// is noted beside it, so that a start after the game was ended in the background can settle it.
// Back in the game the note goes: the saved balance still holds the stake, and the round goes
// on here.
void GameUIController::OnApplicationFocus(bool hasFocus) {
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    if (hasFocus) {
        StakeAside::Forget(settings);
        ProcessDailyReward();
        return;
    }
    GameDataManager& data = GameDataManager::Instance();
    data.SavePlayerData();
    data.SaveStatisticData();
    GameController& controller = _mainGameUI->Controller();
    if (controller.IsRoundOpen())
        StakeAside::KeepRound(settings, data, RoundNote::Write(controller));
    else
        StakeAside::Forget(settings);
}

void GameUIController::OnHelpClick() {
    PlayClick();
    _specialPairDialog->Show();
}

void GameUIController::OnPauseDialog() {
    PlayClick();
    _pauseDialog->Show();
}

void GameUIController::OnNextLevelClick() {
    LeaveTable(Constant::SceneName::GameScene, [] {
        LevelManager& level = LevelManager::Default();
        level.EnterLevel(level.CurrentLevel());
    });
}

void GameUIController::OnReplayClick() {
    OnNextLevelClick();
}

void GameUIController::OnLeaveButtonClick() {
    if (_leaving) return;
    PlayClick();
    LeaveTable(Constant::SceneName::MenuScene, [] { LevelManager::Default().ExitLevel(); });
}

void GameUIController::LeaveTable(const char* scene, std::function<void()> before) {
    if (_leaving) return;
    if (!_mainGameUI->Controller().IsRoundOpen()) {
        before();
        LeaveTo(scene);
        return;
    }
    _leaveDialog->Ask([this, scene, before = std::move(before)] {
        if (_leaving) return;
        _leaving = true;
        _mainGameUI->StandOpenHands();
        Engine::RoutineScheduler::Start(*this, LeaveAfterPlayback(scene, before));
    });
}

// The level mode counts the round when its end plays back, so the level is left after that.
Engine::Routine GameUIController::LeaveAfterPlayback(const char* scene, std::function<void()> before) {
    while (_mainGameUI->RunningPlaybacks() > 0) co_await Engine::NextFrame{};
    before();
    LeaveTo(scene);
}

void GameUIController::LeaveTo(const char* scene) {
    _leaving = true;
    // The bets come back when the scene ends (OnDestroy), not here: the round's playback
    // may still re-stake the bet in this frame, after this callback and before the load.
    TransitionOut([scene] { Engine::SceneManager::LoadScene(scene); });
}

void GameUIController::SettleTable() {
    GameController& controller = _mainGameUI->Controller();
    if (controller.IsRoundOpen()) {
        Engine::Log::Info("The table closes with a hand dealt: every open hand is stood");
        controller.StandOpenHands();
        return;
    }
    controller.ReturnBets();
}

void GameUIController::PlayBetCircleEffect() {
    for (Engine::Image* circle : {_normalBetCircle, _specialBetCircle}) {
        _attention.emplace_back(
            [circle] {
                return Engine::Tween::CreateSequence()
                    .Append(Engine::Tweens::Fade(*circle, _PULSE_ALPHA, _TIME_PULSE))
                    .Append(Engine::Tweens::Fade(*circle, 1, _TIME_PULSE));
            },
            _ATTENTION_LOOPS);
        _attention.back().Start();
    }
}

// Each anchor turns a full circle every 3 s from its own random start, and waits hidden
// until the screen has faded in. A turn about x cannot be drawn on a flat canvas: the layout
// gives each anchor a squashed parent instead, so its circle reads as a tilted ring. A turn
// ends where it began, so the anchor rests where it started; woken, it turns at once.
void GameUIController::CreateTrailEffect() {
    for (Engine::Node* anchor : _listAnchor) {
        const float delay = Engine::Random::Value() * _TRAIL_MAX_DELAY;
        _attention.emplace_back(
            [anchor] {
                return Engine::Tween::CreateSequence().Append(Engine::Tween::Rotate(
                    *anchor, anchor->localRotation + 360, _TIME_TRAIL, Engine::RotateMode::FullAngle));
            },
            _ATTENTION_LOOPS);
        _attention.back().Start().SetDelay(delay);
        anchor->SetActive(false);
    }
}

void GameUIController::WakeAttention() {
    for (RestingLoop& loop : _attention) loop.Wake();
}

void GameUIController::Update(float deltaSeconds) {
    (void)deltaSeconds;
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const std::uint64_t presses = events ? events->Presses() : _presses;
    const bool takingBets = _mainGameUI->IsTakingBets();
    if (presses != _presses || (takingBets && !_takingBets)) WakeAttention();
    _presses = presses;
    _takingBets = takingBets;
}

void GameUIController::OnKeyDown(Engine::Key key) {
    (void)key;
    WakeAttention();
}

void GameUIController::OnBackKey() {
    WakeAttention();
}

void GameUIController::ShowLevel() {
    const LevelManager& level = LevelManager::Default();
    if (!level.IsLevelMode()) return;
    _panelLevel->SetActive(true);
    const float y = _panelLevel->localPosition.y;
    _panelLevel->localPosition = {0, _LEVEL_BANNER_START_Y, 0};
    Engine::Tween::LocalMoveY(*_panelLevel, y, _TIME_LEVEL_BANNER);
    _levelText->SetText("Level - " + std::to_string(level.CurrentLevel() + 1));
}

// Game time: the counter stands still while the application is suspended, and each wait
// ends on the first frame after its second, so it runs a little slow.
Engine::Routine GameUIController::CountTime() {
    while (true) {
        co_await Engine::WaitSeconds{_TIME_COUNT};
        GameDataManager::Instance().LogTime();
    }
}

void GameUIController::ProcessDailyReward() {
    _dailyRewardDialog->Offer(*_collectEffect);
}

void GameUIController::OnWatchAdsClick() {
    AdsManager::GetInstance().ShowRewardVideo();
}

void GameUIController::OnContinueChipClick() {
    PlayClick();
    // A top-up, not a win: the balance label takes it without a show.
    GameDataManager::Instance().AddCoin(GameDataManager::Instance().GetContinueCoin());
}

void GameUIController::OnContinueOtherTableClick() {
    OnLeaveButtonClick();
}

// A paid-out video has been credited already; its chips fly in now that it is gone.
void GameUIController::OnCloseRewardVideo() {
    _collectEffect->PlayHeld();
}

void GameUIController::WatchRewardSuccess() {
    _rewardVideoDialog->Hide();
    GameDataManager& data = GameDataManager::Instance();
    const std::int64_t coin = data.GetRewardCoin();
    data.AddCoin(coin);
    data.SavePlayerData();
    _collectEffect->Hold(coin);
}

void GameUIController::ShowRateDialog() {
    _rateDialog->Show();
}

void GameUIController::OnLevelWinCallback() {
    _winLevelDialog->Show();
}

void GameUIController::OnLevelLoseCallback() {
    _loseLevelDialog->Show();
}

BJ_REGISTER_COMPONENT(GameUIController);
