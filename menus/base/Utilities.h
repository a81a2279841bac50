#pragma once

#include <cstdint>
#include <string>

// Formatting and scoring helpers shared by every screen.
class Utilities {
public:
    // Size of a digit group in formatted chip amounts.
    static constexpr int _NUMBER_CONVERT = 3;

    // The amount with "." between groups of three digits: 1234567 -> "1.234.567".
    // A negative amount keeps its sign in front of the first group ("-1.000").
    static std::string ConvertCoin(std::int64_t coin);

    // The base card value of a rank index (A = 0 ... K = 12): ace 1, two to ten face value,
    // court cards 10; 0 for an index outside the enumeration.
    static int GetScoreWithRank(int rank);
};
