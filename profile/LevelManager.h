#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "services/DefaultInstance.h"
#include "services/ScopedInstanceOverride.h"

// The level mode: whether the table is played as a level, which level, the hands won and
// lost in it, and the player's progress, kept in the player record's `CurrentLevel`.
//
// `Default()` is the calling thread's instance (see ScopedLevelManager), the process-wide one
// otherwise; its `Init` runs on first access and reads the player record of
// `GameDataManager::Instance()`, which must be loaded by then.
class LevelManager : public TarnFramework::Singleton::DefaultInstance<LevelManager> {
public:
    using LevelCallback = std::function<void()>;
    // A subscription to OnWinCallback or OnLoseCallback.
    using CallbackId = std::uint64_t;

    // Subscriptions, called in subscription order when the level being played is won or lost.
    CallbackId AddWinCallback(LevelCallback callback);
    CallbackId AddLoseCallback(LevelCallback callback);
    void RemoveCallback(CallbackId id);

    // Called with the number of completed levels whenever a level is completed. The
    // leaderboard service sets it; unset, nothing is reported.
    std::function<void(std::int32_t)> ReportTopLevel;

    void Init() override;

    std::int32_t TotalLevel() const { return _totalLevel; }
    std::int32_t CurrentLevel() const { return _currentLevel; }
    std::int32_t MaxLevelUnlocked() const { return _maxLevelUnlocked; }
    std::int32_t CountWin() const { return _countWin; }
    std::int32_t CountLose() const { return _countLose; }
    std::int32_t NumberNeedWin() const { return _numberNeedWin; }
    bool IsLevelMode() const { return _isLevelMode; }

    // Level mode on at `level`, counts at 0.
    void EnterLevel(std::int32_t level);
    // A won hand; the level is completed at `NumberNeedWin` wins. Ignored outside level mode.
    void Win();
    // A lost (or pushed) hand; the level is lost at `NumberNeedWin` losses.
    void Lose();
    void CompleteLevel();
    // Level mode off, and the level's counts with it: nothing of a level left is shown or
    // counted at the tables.
    void ExitLevel();

private:
    struct Subscription {
        CallbackId id;
        bool onWin;
        LevelCallback callback;
    };
    void Raise(bool onWin);

    std::vector<Subscription> _callbacks;
    CallbackId _lastCallbackId = 0;
    std::int32_t _numberNeedWin = 0;
    std::int32_t _currentLevel = 0;
    std::int32_t _maxLevelUnlocked = -1;
    std::int32_t _totalLevel = 0;
    std::int32_t _countWin = 0;
    std::int32_t _countLose = 0;
    bool _isLevelMode = false;
};

// Makes `LevelManager::Default()` return a given manager on the calling thread while it lives.
using ScopedLevelManager = TarnFramework::Singleton::ScopedInstanceOverride<LevelManager>;
