// SPDX-License-Identifier: MIT
#pragma once
// One run of decimal digits rewritten in base 12: the step that
// NumbersToDuodecimal takes for each run, shared with the streaming working
// line of TranscribeLine.

#include <cstddef>
#include <string_view>

namespace lumic::translator {

// A value up to 2,147,483,647 has at most nine base-12 digits.
inline constexpr std::size_t kMostDuodecimalDigits = 9;

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the maximal run of decimal digits that starts at text[start] (a
// digit) and writes its value's base-12 digits, least significant first,
// at `out`, which has room for kMostDuodecimalDigits. Returns the number of
// digits written and sets `runEnd` to the index after the run. Throws
// ConversionError, naming the run, for a value over 2,147,483,647.
std::size_t WriteRunInBase12(std::string_view text, std::size_t start, char* out,
                             std::size_t& runEnd);

}  // namespace lumic::translator
