#pragma once

#include <cstdint>

class GameController;

// The chips the player has staked at the table and the round has not yet settled: what
// leaving the table gives back.
//
// Before the deal (and after a round, once the bet is repeated) that is the main and side
// bets lying on the bet areas. Once the cards are out it is each hand still in play (its pot,
// twice for a doubled hand) and an accepted insurance. A side bet is decided at the deal (a
// won one is credited there) and a busted hand as soon as it busts; neither comes back, and a surrendered hand
// gives back the half it keeps. The bet-area chips and the hands' pots show the same stake
// twice during a round, and it is counted once. After settlement nothing is owed: the
// round's return is already in the balance.
class UnsettledStake {
public:
    static std::int64_t Of(const GameController& controller);
};
