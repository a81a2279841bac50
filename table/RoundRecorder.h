#pragma once

#include <memory>
#include <string>

#include "profile/RoundHistory.h"
#include "rules/card/GameDefine.h"
#include "rules/controller/GameController.h"

class CardData;
struct EndGameCommand;

// Writes each round the table plays into the last hands' history (RoundHistory) as the round's
// commands play: the cards as they are seen, the player's decisions, and at the end what the
// main game staked and returned.
class RoundRecorder {
public:
    RoundRecorder();

    // A new round at the table named `table`.
    void Begin(std::string table);
    void AddCard(Seat seat, Slot slot, const CardData& card);
    // The pair became two hands of one card each.
    void Split(const CardData& cardSlot1, const CardData& cardSlot2);
    void AddAction(GameController::PlayerAction action);
    // Adds the round to the history and saves it.
    void End(const EndGameCommand& command);

    const RoundHistory& History() const { return *_history; }
    // What the history calls the table being played: the level, the quick-play table or a
    // table of the list by its buy-in.
    static std::string CurrentTableName();

private:
    std::unique_ptr<RoundHistory> _history;
    HistoryRound _round;
    bool _open = false;
};
