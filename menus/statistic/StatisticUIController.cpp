/*
 * Fills the statistics labels from the player's saved data, then plays the scene's entry
 * transition. The values are formatted in three ways: plain counters, chip amounts and a play time
 * split into days, hours, minutes and seconds. Nothing here writes to the statistics, and the
 * labels change only when ShowContent runs.
 */
#include "menus/statistic/StatisticUIController.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/GameCenter.h"
#include "profile/GameDataManager.h"
#include "screenkit/SceneName.h"
#include "screenkit/Sound.h"
#include "screenkit/Utilities.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Sound::TarnSound2DPlayer;

namespace {
constexpr const char* _NONE = "-";

// For plain counts, which are written without the grouping that Amount gets from ConvertCoin.
std::string Counter(std::int64_t value) {
    return value == 0 ? _NONE : std::to_string(value);
}
std::string Amount(std::int64_t value) {
    return value == 0 ? _NONE : Utilities::ConvertCoin(value);
}
}  // namespace

void StatisticUIController::BindReferences(Engine::SceneReferences& references) {
    SceneBase::BindReferences(references);
    references.Bind("_totalTimePlay", _totalTimePlay);
    references.Bind("_totalWin", _totalWin);
    references.Bind("_totalLose", _totalLose);
    references.Bind("_totalPush", _totalPush);
    references.Bind("_blackjacks", _blackjacks);
    references.Bind("_busts", _busts);
    references.Bind("_highestBet", _highestBet);
    references.Bind("_highestGain", _highestGain);
    references.Bind("_backButton", _backButton);
    references.Bind("_leaderboardButton", _leaderboardButton);
}

void StatisticUIController::Awake() {
    _backButton->onClick.AddListener([this] { OnBackClick(); });
    _leaderboardButton->onClick.AddListener([this] { OnLeaderboardClick(); });
}

void StatisticUIController::Start() {
    // The labels are filled before the transition begins, so the screen does not come in with the
    // layout's placeholder texts.
    ShowContent();
    TransitionIn();
}

void StatisticUIController::ShowContent() {
    const StatisticData& s = GameDataManager::Instance().Statistic();
    // Zero is tested here because ConvertTime would turn it into "0s " rather than the dash.
    _totalTimePlay->SetText(s.TotalTime == 0 ? _NONE : ConvertTime(s.TotalTime));
    _totalWin->SetText(Counter(s.TotalWin));
    _totalLose->SetText(Counter(s.TotalLose));
    _totalPush->SetText(Counter(s.TotalPush));
    _blackjacks->SetText(Counter(s.NumberBlackJack));
    _busts->SetText(Counter(s.NumberBusts));
    _highestBet->SetText(Amount(s.HighestBet));
    _highestGain->SetText(Amount(s.HighestGain));
}

void StatisticUIController::OnBackClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::MenuScene);
}

void StatisticUIController::OnLeaderboardClick() {
    Engine::Log::Info("OnLeaderboardClick");
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    GameCenter::GetInstance().ShowLeaderboard();
}

// Each remainder feeds the next smaller unit: 90061 seconds leave 3661 after 1 day, 61 after 1
// hour and 1 after 1 minute, giving "1d 1h 1m 1s ".
std::string StatisticUIController::ConvertTime(std::int64_t time) {
    const std::int64_t days = time / _DAY_VALUE;
    const std::int64_t inDay = time % _DAY_VALUE;
    const std::int64_t hours = inDay / _HOUR_VALUE;
    const std::int64_t inHour = inDay % _HOUR_VALUE;
    const std::int64_t minutes = inHour / _MIN_VALUE;
    const std::int64_t seconds = inHour % _MIN_VALUE;
    std::string text;
    if (days != 0) text += std::to_string(days) + "d ";
    // Once a larger unit has been written, the smaller ones follow even at zero, so 3600 gives "1h
    // 0m 0s " and 86400 gives "1d 0h 0m 0s ". Seconds are always written, so the text is never
    // empty.
    if (days != 0 || hours != 0) text += std::to_string(hours) + "h ";
    if (days != 0 || hours != 0 || minutes != 0) text += std::to_string(minutes) + "m ";
    return text + std::to_string(seconds) + "s ";
}

BJ_REGISTER_COMPONENT(StatisticUIController);
