#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/soak/ChipLedger.h"
#include "engine/scene/Object.h"
#include "rules/controller/GameController.h"

class DailyRewardDialog;
class MainGameUI;

namespace Soak {

// Watches the table while a session plays: follows the round controller of whatever table
// scene is loaded, feeds its wagers and returns to the chip ledger, and says when a round is
// settled (decided, and its playback finished on screen).
//
// Call `AfterFrame` once after every frame. Faults go to the caller through the returned text.
class TableProbe {
public:
    explicit TableProbe(ChipLedger& ledger);
    ~TableProbe();
    TableProbe(const TableProbe&) = delete;
    TableProbe& operator=(const TableProbe&) = delete;

    // Follows the table that is loaded now (or its absence) and checks the chips between rounds.
    std::optional<std::string> AfterFrame();
    // A round was decided since the last call and the table has finished showing it: true once
    // per round.
    bool TakeSettledRound();
    // The balance the last decided round left.
    std::int64_t DecidedBalance() const { return _decidedBalance; }

    bool AtTable() const;
    // A hand is dealt at the table and not yet settled.
    bool HandDealt() const;
    // The chips the table's round holds and has not settled (the bets on the circles between rounds).
    std::int64_t Unsettled() const;
    bool RoundRunning() const { return _ledger.InRound(); }
    // A round is being dealt, played or shown: from the deal until its end has played back.
    bool RoundOnScreen() const { return _ledger.InRound() || _decided; }
    // Rounds decided at the table, and the faults the command lists showed.
    int Rounds() const { return _ledger.Rounds(); }

private:
    void Attach(MainGameUI* table);
    void Detach();
    void OnPerformCommand(const GameCommandList& list);
    std::int64_t Stakes() const;
    // Gives the ledger a daily reward the table's dialog has credited since the last look.
    void NoteDailyReward();
    std::optional<std::string> CheckEndedRound();

    ChipLedger& _ledger;
    Engine::Ref<MainGameUI> _table;
    Engine::Ref<DailyRewardDialog> _dailyReward;
    std::int64_t _dailyRewardCredited = 0;  // chips the dialog had credited at the last look
    GameController* _controller = nullptr;
    GameController::PerformCommand::Token _token = 0;
    bool _insuranceCounted = false;
    bool _decided = false;  // a round ended; its playback may still run
    // A round ended and its chips are checked at the next look: a table that settles as it goes
    // away does so while the rest of it (a reward dialog crediting its chips) is still going.
    bool _endToCheck = false;
    std::optional<std::string> _fault;
    std::int64_t _decidedBalance = 0;
};

}  // namespace Soak
