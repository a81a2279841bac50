#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/soak/ChipLedger.h"
#include "app/soak/SoakOptions.h"
#include "app/soak/SoakResult.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "profile/PlayerData.h"
#include "profile/StatisticData.h"

namespace Engine {
class HeadlessApp;
}

namespace Soak {

class TableProbe;
class WatchedDataFolder;

// A monkey at the real game: from the given start scenes, on the headless backend, it taps
// and drags whatever can be touched, presses keys, waits, presses back and switches focus
// away, all drawn from one seed, and checks as it goes:
//   - the chips are conserved (ChipLedger) and the balance never goes below 0;
//   - after every settled round the save files read back as saved (SaveCheck);
//   - the screen never goes longer than `stuckSeconds` without something to touch;
//   - no exception, no scene that fails to load, no error in the game's log (save errors
//     excepted when the disk is meant to be full).
// The same seed and options replay the same session: the game's random source and clock are
// derived from the seed and the game time.
//
// One run per process at a time (it installs the data folder, clock, random source and log sink).
class SoakRun {
public:
    explicit SoakRun(SoakOptions options);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    SoakResult Run();

private:
    enum class Action { TapTarget, DragTarget, Wait, TapAnywhere, Key, Back, Focus };

    void RunSegment(const std::string& scene, long actions);
    void Act();
    Action PickAction();
    void TapAt(Engine::Vector2 point);
    void DragBetween(Engine::Vector2 from, Engine::Vector2 to);
    void Wait(double seconds);
    // One frame, then the checks that follow every frame.
    void Step();
    void HoldInBackground();
    void CheckSettledRound();
    void OnWrite(std::string_view name, bool done, bool ok);
    void CheckWayForward();
    void Fail(const std::string& fault);
    Engine::Vector2 ScreenSize() const;
    Engine::Vector2 RandomPoint();
    // A target drawn with a preference for what the screen has just begun to offer.
    const struct TouchTarget& PickTarget(const std::vector<struct TouchTarget>& targets);
    // A point of a target to touch: the middle of something drawn inside it, or anywhere on it.
    Engine::Vector2 AimAt(const struct TouchTarget& target);
    std::string SceneNames() const;

    SoakOptions _options;
    SoakResult _result;
    Engine::DefaultRandomSource _monkey;
    std::shared_ptr<WatchedDataFolder> _folder;
    std::unique_ptr<Engine::HeadlessApp> _app;
    ChipLedger _ledger;
    std::unique_ptr<TableProbe> _probe;
    std::vector<std::string> _logErrors;
    std::vector<std::string> _seenScenes;
    // The action at which each touch target (by path) last came into view.
    std::map<std::string, long> _targetSince;
    std::set<std::string> _targetsNow;
    // The records as the store held them at their last save that reached the disk, and at the
    // save under way.
    std::optional<PlayerData> _savedPlayer, _savingPlayer;
    std::optional<StatisticData> _savedStatistic, _savingStatistic;
    int _playerWritesAtLastRound = 0;
    double _gameSeconds = 0;
    double _lastWayForward = 0;
    long _action = 0;
    bool _failed = false;
    Engine::LogLevel _previousLogLevel;
};

}  // namespace Soak
