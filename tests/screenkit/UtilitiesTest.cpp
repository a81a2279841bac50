/*
 * Checks that coin amounts are written with a dot between groups of three digits, counted from the
 * right, across the whole range of std::int64_t.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "screenkit/Utilities.h"

namespace {

struct CoinCase {
    std::int64_t coin;
    const char* text;
};

class ConvertCoinTest : public testing::TestWithParam<CoinCase> {};

TEST_P(ConvertCoinTest, GroupsDigitsInThrees) {
    EXPECT_EQ(Utilities::ConvertCoin(GetParam().coin), GetParam().text);
}

// 999 and 1000 sit on either side of the first dot. INT64_MIN needs its own row because its
// magnitude is one more than INT64_MAX, so it cannot simply be negated and formatted as positive.
INSTANTIATE_TEST_SUITE_P(Amounts, ConvertCoinTest,
                         testing::Values(CoinCase{0, "0"}, CoinCase{100, "100"}, CoinCase{999, "999"},
                                         CoinCase{1000, "1.000"}, CoinCase{2500, "2.500"},
                                         CoinCase{1000000, "1.000.000"}, CoinCase{1234567, "1.234.567"},
                                         CoinCase{INT64_MAX, "9.223.372.036.854.775.807"},
                                         // The sign never becomes a group of its own.
                                         CoinCase{-100, "-100"}, CoinCase{-1000, "-1.000"},
                                         CoinCase{INT64_MIN, "-9.223.372.036.854.775.808"}));

}  // namespace
