#pragma once

#include <string>
#include <vector>

// The house rules as the player reads them, each sentence built from what the round
// controller and the pairs side bet really do and pay.
class HouseRules {
public:
    // One paragraph per rule, the table's limits last (Limits).
    static std::vector<std::string> Paragraphs(const std::string& min, const std::string& max);
    // `min` and `max` are the table's limits as the screen shows amounts, `max` empty for a table
    // without one; both empty to tell what the limits of any table mean.
    static std::string Limits(const std::string& min, const std::string& max);
    // "3 to 2": what a win of `fraction` times the stake pays, in whole numbers.
    static std::string Odds(float fraction);
    // "half", "all of" or "N% of": the share of a stake, before "your bet".
    static std::string Share(float fraction);
};
