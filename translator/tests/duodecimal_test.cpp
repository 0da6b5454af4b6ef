// SPDX-License-Identifier: MIT
#include "translator/translum/duodecimal.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/case_name.h"
#include "testsupport/expect_throw.h"

namespace lumic::translator {
namespace {

struct Rewrite {
  std::string input;
  std::string expected;
  // One input is over 100,000 characters long, so a failure prints only its first 40.
  friend void PrintTo(const Rewrite& r, std::ostream* os) { *os << r.input.substr(0, 40); }
};

class NumbersToDuodecimalTest : public ::testing::TestWithParam<Rewrite> {};

TEST_P(NumbersToDuodecimalTest, RewritesEveryRunLeastSignificantFirst) {
  EXPECT_EQ(NumbersToDuodecimal(GetParam().input), GetParam().expected);
}

// 1944 is 1*1728 + 1*144 + 6*12 + 0, written from the units up as 0611. Each run of digits stands
// alone: in 1,000 the comma splits off 000, which shrinks to a single 0. Leading zeros do not
// count towards the limit, however many there are.
INSTANTIATE_TEST_SUITE_P(
    Runs, NumbersToDuodecimalTest,
    ::testing::Values(
        Rewrite{"1944", "0611"}, Rewrite{"1999", "7a11"}, Rewrite{"12", "01"},
        Rewrite{"144", "001"}, Rewrite{"23", "b1"}, Rewrite{"10", "a"}, Rewrite{"11", "b"},
        Rewrite{"0", "0"}, Rewrite{"00", "0"}, Rewrite{"000", "0"}, Rewrite{"007", "7"},
        Rewrite{"A10B", "AaB"}, Rewrite{"IN 12 DAYS", "IN 01 DAYS"}, Rewrite{"1,000", "1,0"},
        Rewrite{"-5", "-5"}, Rewrite{"3.14", "3.21"}, Rewrite{"2147483647", "7a8032bb4"},
        Rewrite{std::string(100000, '0') + "2147483647", "7a8032bb4"}, Rewrite{"ABC", "ABC"},
        Rewrite{"", ""}, Rewrite{"1 2 3", "1 2 3"}, Rewrite{"x12y144z", "x01y001z"},
        // Digits written two at a time: an odd and an even count of them;
        // nine digits read before the limit is looked at, and more.
        Rewrite{"143", "bb"}, Rewrite{"1727", "bbb"}, Rewrite{"1728", "0001"},
        Rewrite{"999999999", "35839aa32"}, Rewrite{"0999999999", "35839aa32"},
        Rewrite{"000000002147483647", "7a8032bb4"}),
    [](const auto& info) { return testsupport::CaseName(info.param.input); });

struct TooLarge {
  std::string input;
  std::string message;
  friend void PrintTo(const TooLarge& t, std::ostream* os) { *os << t.input; }
};

class NumbersToDuodecimalErrorTest : public ::testing::TestWithParam<TooLarge> {};

TEST_P(NumbersToDuodecimalErrorTest, NamesTheRunAsWritten) {
  EXPECT_THROW_MSG(NumbersToDuodecimal(GetParam().input), ConversionError, GetParam().message);
}

// The limit is 2147483647, the largest signed 32-bit value, so the first row is one past it. The
// message quotes the whole run with its leading zeros but not the text around it, and with two bad
// runs it names the first. The 23-digit run would not fit 64 bits either, so the check cannot rest
// on a wrapped sum.
INSTANTIATE_TEST_SUITE_P(
    OverTheLimit, NumbersToDuodecimalErrorTest,
    ::testing::Values(TooLarge{"2147483648", "'2147483648' is not a valid integer value"},
                      TooLarge{"A 02147483648 B", "'02147483648' is not a valid integer value"},
                      TooLarge{"5 99999999999999999999999",
                               "'99999999999999999999999' is not a valid integer value"},
                      TooLarge{"9999999999", "'9999999999' is not a valid integer value"},
                      TooLarge{"1 2147483648 2147483649",
                               "'2147483648' is not a valid integer value"}),
    [](const auto& info) { return testsupport::CaseName(info.param.input); });

// The text must match a value from 0 to 11 exactly: a leading zero, a trailing blank or a letter
// gives '\0', which is distinct from the character '0'.
TEST(DigitValueToCharTest, MapsValueTextsToDigitCharacters) {
  const std::pair<std::string, char> cases[] = {
      {"0", '0'},   {"7", '7'}, {"9", '9'},  {"10", 'a'},  {"11", 'b'},
      {"12", '\0'}, {"", '\0'}, {"A", '\0'}, {"07", '\0'}, {"1 ", '\0'},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DigitValueToChar(text), expected) << text;
}

// Positions count from 1, so 0 is free to mean that there is no digit. In AB9C1 the answer is 3,
// for the 9; the later 1 plays no part.
TEST(FirstDigitPosTest, GivesTheOneBasedPositionOfTheFirstDigit) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"AB9C1", 3}, {"ABC", 0}, {"", 0}, {"0", 1}, {"A0", 2}, {"Z9", 2},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FirstDigitPos(text), expected) << text;
}

}  // namespace
}  // namespace lumic::translator
