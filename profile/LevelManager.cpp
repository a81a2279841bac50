/*
 * Counts hands won and lost in level mode and tells its listeners when a level is won or lost.
 * Init must run first to take the limits from the settings and the level from the player's record.
 * Each level then starts with EnterLevel, and Win or Lose is called per hand; both do nothing
 * outside level mode.
 */
#include "profile/LevelManager.h"

#include <algorithm>

#include "profile/DefaultSetting.h"
#include "profile/GameDataManager.h"

void LevelManager::Init() {
    const DefaultSetting& setting = *DefaultSetting::LoadAsset();
    _totalLevel = setting.TotalLevel;
    _numberNeedWin = setting.NumberNeedWin;
    _currentLevel = GameDataManager::Instance().Player().CurrentLevel;
    // The current level is the one still to be won, so the highest one completed lies just below
    // it: -1 for a new player at level 0.
    _maxLevelUnlocked = _currentLevel - 1;
}

LevelManager::CallbackId LevelManager::AddWinCallback(LevelCallback callback) {
    // Win and lose listeners share one list and one id counter, so RemoveCallback needs only the
    // id.
    _callbacks.push_back({++_lastCallbackId, true, std::move(callback)});
    return _lastCallbackId;
}

LevelManager::CallbackId LevelManager::AddLoseCallback(LevelCallback callback) {
    _callbacks.push_back({++_lastCallbackId, false, std::move(callback)});
    return _lastCallbackId;
}

void LevelManager::RemoveCallback(CallbackId id) {
    std::erase_if(_callbacks, [id](const Subscription& subscription) { return subscription.id == id; });
}

void LevelManager::Raise(bool onWin) {
    // A copy: a listener may unsubscribe (the HUD does when its scene goes) while it runs.
    const auto callbacks = _callbacks;
    for (const auto& subscription : callbacks) {
        if (subscription.onWin == onWin && subscription.callback) subscription.callback();
    }
}

void LevelManager::EnterLevel(std::int32_t level) {
    _isLevelMode = true;
    _currentLevel = level;
    _countWin = 0;
    _countLose = 0;
}

void LevelManager::ExitLevel() {
    _isLevelMode = false;
    _countWin = 0;
    _countLose = 0;
}

void LevelManager::Win() {
    if (!_isLevelMode) return;
    ++_countWin;
    // With 3 needed, the first two wins end here. The counts return to 0 only in EnterLevel and
    // ExitLevel.
    if (_countWin < _numberNeedWin) return;
    // Done before the listeners run, so that they already see the next level in the player's
    // record.
    CompleteLevel();
    Raise(true);
}

void LevelManager::Lose() {
    if (!_isLevelMode) return;
    ++_countLose;
    if (_countLose < _numberNeedWin) return;
    Raise(false);
}

void LevelManager::CompleteLevel() {
    // Levels count from 0: of 100 levels, completing 98 moves on to 99, and completing 99 stays
    // there. The record changes in memory only and is not saved here.
    _maxLevelUnlocked = std::max(_maxLevelUnlocked, _currentLevel);
    // Never below 0: with no levels configured the record must not store level -1.
    _currentLevel = std::max(0, std::min(_currentLevel + 1, _totalLevel - 1));
    GameDataManager::Instance().Player().CurrentLevel = _currentLevel;
    if (ReportTopLevel) ReportTopLevel(_maxLevelUnlocked + 1);
}
