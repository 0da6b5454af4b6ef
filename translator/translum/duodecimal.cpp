// SPDX-License-Identifier: MIT
#include "translator/translum/duodecimal.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "translator/translum/number_runs.h"

namespace lumic::translator {

namespace {

constexpr std::uint64_t kMaxReadable = 2147483647;  // the signed 32-bit limit

}  // namespace

namespace {

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
// "'" + std::string.
std::string ConversionMessage(std::string_view digits) {
  std::string message = "'";
  message += digits;
  message += "' is not a valid integer value";
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view digits)
    : std::runtime_error(ConversionMessage(digits)), digits_(digits) {}

char DigitValueToChar(std::string_view decimalText) {
  if (decimalText.size() == 1 && IsDecimalDigit(decimalText[0])) return decimalText[0];
  if (decimalText == "10") return 'a';
  if (decimalText == "11") return 'b';
  return '\0';
}

std::size_t FirstDigitPos(std::string_view text) {
  const auto it = std::find_if(text.begin(), text.end(), IsDecimalDigit);
  return it == text.end() ? 0 : static_cast<std::size_t>(it - text.begin()) + 1;
}

std::size_t WriteRunInBase12(std::string_view text, std::size_t start, char* out,
                             std::size_t& runEnd) {
  // Leading zeros of any number keep the value small, and past the limit
  // only the run's end is still needed.
  const std::size_t n = text.size();
  std::size_t i = start;
  std::uint64_t value = 0;
  for (; i < n && IsDecimalDigit(text[i]); ++i) {
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (value > kMaxReadable) {
      while (i < n && IsDecimalDigit(text[i])) ++i;
      throw ConversionError(text.substr(start, i - start));
    }
  }
  runEnd = i;
  std::size_t written = 0;
  do {
    out[written++] = kDuodecimalDigits[value % 12];
    value /= 12;
  } while (value != 0);
  return written;
}

std::string NumbersToDuodecimal(std::string_view text) {
  // A run's base-12 digits are never more than its decimal digits, so the
  // result fits in the input's size; the text between runs is copied whole.
  std::string out;
  out.reserve(text.size());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(i);
    const std::size_t digit =
        static_cast<std::size_t>(std::find_if(from, text.end(), IsDecimalDigit) - text.begin());
    out.append(text, i, digit - i);
    if (digit == n) break;
    std::array<char, kMostDuodecimalDigits> digits;
    out.append(digits.data(), WriteRunInBase12(text, digit, digits.data(), i));
  }
  return out;
}

}  // namespace lumic::translator
