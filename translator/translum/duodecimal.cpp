// SPDX-License-Identifier: MIT
#include "translator/translum/duodecimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

namespace {

// The base-12 digits of every value below 144, the lower one first.
constexpr std::array<std::array<char, 2>, 144> MakeDigitPairs() {
  std::array<std::array<char, 2>, 144> pairs{};
  for (std::size_t v = 0; v < pairs.size(); ++v)
    pairs[v] = {kDuodecimalDigits[v % 12], kDuodecimalDigits[v / 12]};
  return pairs;
}
constexpr std::array<std::array<char, 2>, 144> kDigitPairs = MakeDigitPairs();

// No run of this many decimal digits is over the limit.
constexpr std::size_t kDigitsAlwaysReadable = 9;
static_assert(999999999 <= kMaxReadable);

}  // namespace

std::size_t WriteRunInBase12(std::string_view text, std::size_t start, char* out,
                             std::size_t& runEnd) {
  // Leading zeros of any number keep the value small, and past the limit
  // only the run's end is still needed. The first digits cannot pass it.
  const std::size_t n = text.size();
  std::size_t i = start;
  std::uint64_t value = 0;
  const std::size_t unchecked = std::min(n, start + kDigitsAlwaysReadable);
  for (; i < unchecked && IsDecimalDigit(text[i]); ++i)
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  if (i == unchecked) {
    for (; i < n && IsDecimalDigit(text[i]); ++i) {
      value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
      if (value > kMaxReadable) {
        while (i < n && IsDecimalDigit(text[i])) ++i;
        throw ConversionError(text.substr(start, i - start));
      }
    }
  }
  runEnd = i;
  // Two digits a division while there are more than two left.
  auto left = static_cast<std::uint32_t>(value);
  std::size_t written = 0;
  for (; left >= 144; left /= 144) {
    std::memcpy(out + written, kDigitPairs[left % 144].data(), 2);
    written += 2;
  }
  out[written++] = kDuodecimalDigits[left % 12];
  if (left >= 12) out[written++] = kDuodecimalDigits[left / 12];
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
