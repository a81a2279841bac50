#pragma once

#include <cstdint>

// The two parties at the table and the two hand places of a seat. Walks over seats and slots
// always go in ascending order: Dealer before Player_1, Slot_1 before Slot_2.
enum class Seat : std::int32_t { Dealer = 0, Player_1 = 1 };
enum class Slot : std::int32_t { Slot_1 = 0, Slot_2 = 1 };

// The result of one player hand, or of a whole round, seen from the player.
enum class GameResult : std::int32_t { None = -1, Win = 0, Lose = 1, Tie = 2 };

inline constexpr Seat _ALL_SEATS[] = {Seat::Dealer, Seat::Player_1};
inline constexpr Slot _ALL_SLOTS[] = {Slot::Slot_1, Slot::Slot_2};
