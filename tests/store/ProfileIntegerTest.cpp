// The integer forms a hand-edited settings value may take.
#include "ProfileInteger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orbalo {
namespace {

struct TIntegerCase {
  std::string Text;
  std::optional<std::int32_t> Value;
};

class ProfileIntegerTest : public testing::TestWithParam<TIntegerCase> {};

// The optional form gives nothing on bad input, and the second form returns its default instead;
// the -77 default shows the two forms agree case by case.
TEST_P(ProfileIntegerTest, ReadsDecimalAndPrefixedHexOnly) {
  EXPECT_EQ(ParseProfileInteger(GetParam().Text), GetParam().Value) << '"' << GetParam().Text << '"';
  EXPECT_EQ(ParseProfileInteger(GetParam().Text, -77), GetParam().Value.value_or(-77));
}

// Decimal takes an optional sign and leading zeros, and must fit in 32 bits. Hex needs a 0x, 0X or
// $ prefix, with any sign before it. Hex may use all 32 bits and wraps into negatives, so
// $FFFFFFFF is -1 and 0x80000000 is INT_MIN. Leading zeros do not count toward width, but a ninth
// significant digit fails. Blanks, trailing text, a bare prefix and a doubled sign all fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIntegerTest,
    testing::Values(TIntegerCase{"2", 2}, TIntegerCase{"0", 0}, TIntegerCase{"-1", -1}, TIntegerCase{"+5", 5},
                    TIntegerCase{"007", 7}, TIntegerCase{"0x0C", 12}, TIntegerCase{"0XC", 12},
                    TIntegerCase{"$C", 12}, TIntegerCase{"$c", 12}, TIntegerCase{"-$C", -12},
                    TIntegerCase{"2147483647", 2147483647}, TIntegerCase{"-2147483648", -2147483647 - 1},
                    TIntegerCase{"2147483648", std::nullopt}, TIntegerCase{"-2147483649", std::nullopt},
                    TIntegerCase{"99999999999999999999", std::nullopt}, TIntegerCase{"$FFFFFFFF", -1},
                    TIntegerCase{"0x80000000", -2147483647 - 1}, TIntegerCase{"$100000000", std::nullopt},
                    TIntegerCase{"$00000000000C", 12}, TIntegerCase{"", std::nullopt},
                    TIntegerCase{"abc", std::nullopt}, TIntegerCase{"true", std::nullopt},
                    TIntegerCase{"12abc", std::nullopt}, TIntegerCase{"C", std::nullopt},
                    TIntegerCase{"0x", std::nullopt}, TIntegerCase{"$", std::nullopt},
                    TIntegerCase{"-", std::nullopt}, TIntegerCase{"--1", std::nullopt},
                    TIntegerCase{"1 2", std::nullopt}, TIntegerCase{" 5", std::nullopt},
                    TIntegerCase{"1.5", std::nullopt}, TIntegerCase{"0x0G", std::nullopt}));

}  // namespace
}  // namespace orbalo
