#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedRandom.h"
#include "engine/storage/MemoryDataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "rules/controller/GameController.h"
#include "rules/logic/BlackJackLogicSetting.h"

// A table on a fresh in-memory data folder whose shoe is dealt in an order the test stacks:
// the scripted random source leaves the shuffle as it is, so the stacked cards come first.
class TableFixture {
public:
    explicit TableFixture(BlackJackLogicSetting weights = {0, 1, 0});

    void SetBalance(std::int64_t coin) { gameData.AddCoin(coin - gameData.Coin()); }
    // Puts cards of these ranks at the top of the shoe, in this order.
    void Stack(const std::vector<CardData::Rank>& ranks);
    // The same with the suit of each card fixed too (the shoe must hold enough such cards).
    void Stack(const std::vector<std::pair<CardData::Rank, CardData::Suit>>& faces);
    // Bets, stacks the shoe and starts the round.
    void Start(std::int64_t bet, const std::vector<CardData::Rank>& ranks);
    void Do(GameController::PlayerAction action) { controller->DoAction(action); }

    const GameCommandList& Last() const { return lists.back(); }
    // The last list, one readable line per command (see Describe).
    std::vector<std::string> LastLines() const;

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scopedRandom{random};
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    GameDataManager gameData{folder};
    ScopedGameDataManager scopedGameData{gameData};
    LevelManager levelManager;
    ScopedLevelManager scopedLevelManager{levelManager};
    std::unique_ptr<GameController> controller;
    std::vector<GameCommandList> lists;
};

// One command as a line: "Deal Dealer 1 K down", "Score Player 2 = 21", "Actions SH-DR"
// (stand, hit, split, double, surrender; '-' where not offered), "End 250 Win bj".
std::string Describe(const GameCommandList& list, std::size_t index);

using Rank = CardData::Rank;
