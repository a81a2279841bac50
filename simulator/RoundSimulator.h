#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "rules/controller/GameController.h"
#include "simulator/SimulationOptions.h"
#include "simulator/SimulationResult.h"
#include "simulator/Strategy.h"

// One simulated player at one table, on the calling thread: its own random source, in-memory
// data folder, data store, level mode and round controller, played only through the
// controller's events and `DoAction`, as the table scene plays it. Construct it on the thread
// that runs it: the per-thread overrides it installs belong to that thread.
//
// Its fast path: the shoe draws from the generator itself, the store tells the balance straight
// to the simulator instead of over a bus, and the store's saves are held until the simulator
// goes (nothing reads its in-memory folder before), when both records are saved once.
class RoundSimulator {
public:
    RoundSimulator(const SimulationOptions& options, std::shared_ptr<Engine::DefaultRandomSource> random);
    ~RoundSimulator();
    RoundSimulator(const RoundSimulator&) = delete;
    RoundSimulator& operator=(const RoundSimulator&) = delete;

    // Plays `rounds` rounds, adding to `result` and counting each in `played` if given (shared
    // by the threads, for the progress). Stops early after a violation that leaves the round unfinished,
    // since the table could not go on either, or when the options' stop flag is set.
    void Run(std::int64_t rounds, SimulationResult& result, std::atomic<std::int64_t>* played = nullptr);
    // Plays one round; false when it could not be finished.
    bool PlayRound(SimulationResult& result);

    GameController& Controller() { return *_controller; }
    GameDataManager& GameData() { return _gameData; }

private:
    enum class Ending { None, Action, Insurance, EndGame, Invalid };

    void OnPerformCommand(const GameCommandList& list);
    // Counts the side-bet results of a list and the chips they credited.
    void AddPairResults(const GameCommandList& list);
    bool Stake(std::int64_t coin, SimulationResult& result);
    void CheckShoe(SimulationResult& result);

    SimulationOptions _options;
    Strategy _strategy;
    std::shared_ptr<Engine::DefaultRandomSource> _generator;
    Engine::ScopedRandomSource _random;
    std::shared_ptr<Engine::DataFolder> _folder;
    Engine::ScopedDataFolder _scopedFolder;
    GameDataManager _gameData;
    ScopedGameDataManager _scopedGameData;
    LevelManager _levelManager;
    ScopedLevelManager _scopedLevelManager;
    std::unique_ptr<GameController> _controller;

    // What the last command list asked for, read by the round loop after each operation.
    Ending _ending = Ending::None;
    ActiveActionCommand _offer;
    std::int64_t _endCoin = 0;
    std::int64_t _pairCoin = 0;  // chips the side bet credited at the deal
    int _pairChecks = 0;
    std::int64_t _shownCoin = -1;  // the balance as the store tells it, which the table's labels show
    GameResult _endResult = GameResult::None;
    const CardData* _dealerCards[2] = {nullptr, nullptr};
    int _dealerCardsSeen = 0;
    int _shuffles = 0;
    SimulationResult* _result = nullptr;
    std::vector<const CardData*> _shoeCopy;  // reused by the shoe check
};
