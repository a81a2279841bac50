#pragma once

#include <cstdint>

// The base of every table command: one visible step of a round for the table scene to play.
class GameCommandModel {
public:
    enum class Command : std::int32_t {
        Shuffle = 0,
        DealCard = 1,
        ShowScore = 2,
        ActiveAction = 3,
        GameResult = 4,
        NotifyInsurance = 5,
        HideAllActiveButton = 6,
        DealerFlipCard = 7,
        TieGame = 8,  // reserved: never emitted, skipped by the command player
        Slit = 9,
        SwitchSlot = 10,
        EndGame = 11,
        SwitchToDealer = 12,
        CheckSpecialPair = 13,
        Double = 14,
        OutOfMoney = 15,
    };

    Command GameCommand() const { return _command; }

protected:
    explicit GameCommandModel(Command command) : _command(command) {}

private:
    Command _command;
};
