#include "screenkit/Utilities.h"

std::string Utilities::ConvertCoin(std::int64_t coin) {
    // The sign is written apart so that it never ends up as a group of its own ("-.100").
    const bool negative = coin < 0;
    std::string digits = std::to_string(coin);
    if (negative) digits.erase(0, 1);
    std::string groups;
    while (digits.size() > static_cast<std::size_t>(_NUMBER_CONVERT)) {
        groups.insert(0, "." + digits.substr(digits.size() - _NUMBER_CONVERT));
        digits.resize(digits.size() - _NUMBER_CONVERT);
    }
    return (negative ? "-" : "") + digits + groups;
}
