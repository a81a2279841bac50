#pragma once

#include <cstdint>
#include <string>

// Formatting helpers shared by every screen.
class Utilities {
public:
    // Size of a digit group in formatted chip amounts.
    static constexpr int _NUMBER_CONVERT = 3;

    // The amount with "." between groups of three digits: 1234567 -> "1.234.567".
    // A negative amount keeps its sign in front of the first group ("-1.000").
    static std::string ConvertCoin(std::int64_t coin);
};
