// SPDX-License-Identifier: MIT
#pragma once
// An independent reading of the numbers in a line, for checking the
// translator's base-12 rewrite: it compares digit strings instead of
// accumulating a value, and converts with std::to_chars.

#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace lumic::fuzz {

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a run of decimal digits is above 2147483647: compared as text
// once the leading zeros are gone.
inline bool RunExceedsLimit(std::string_view run) {
  constexpr std::string_view kLimit = "2147483647";
  const std::size_t firstNonZero = run.find_first_not_of('0');
  if (firstNonZero == std::string_view::npos) return false;
  const std::string_view significant = run.substr(firstNonZero);
  if (significant.size() != kLimit.size()) return significant.size() > kLimit.size();
  return significant > kLimit;
}

// The first maximal digit run above the limit, if any.
inline std::optional<std::string_view> FirstRunOverLimit(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDecimalDigit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    const std::string_view run = text.substr(start, i - start);
    if (RunExceedsLimit(run)) return run;
  }
  return std::nullopt;
}

// A run within the limit in base 12, least significant digit first, with
// the digits 0-9, a, b.
inline std::string Base12LeastSignificantFirst(std::string_view run) {
  const std::size_t firstNonZero = run.find_first_not_of('0');
  std::uint64_t value = 0;
  if (firstNonZero != std::string_view::npos)
    std::from_chars(run.data() + firstNonZero, run.data() + run.size(), value);
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 12).ptr;
  return std::string(std::make_reverse_iterator(end), std::make_reverse_iterator(buffer));
}

}  // namespace lumic::fuzz
