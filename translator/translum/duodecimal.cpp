#include "translator/translum/duodecimal.h"

#include <algorithm>
#include <cstdint>

namespace lumic::translator {

namespace {

constexpr std::uint64_t kMaxReadable = 2147483647;  // the signed 32-bit limit

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ConversionError::ConversionError(std::string_view digits)
    : std::runtime_error("'" + std::string(digits) + "' is not a valid integer value"),
      digits_(digits) {}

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

std::string NumbersToDuodecimal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    if (!IsDecimalDigit(text[i])) {
      out.push_back(text[i++]);
      continue;
    }
    // Read the whole run; leading zeros of any number keep the value small,
    // and past the limit only the run's end is still needed.
    const std::size_t start = i;
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (; i < n && IsDecimalDigit(text[i]); ++i) {
      if (tooLarge) continue;
      value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
      tooLarge = value > kMaxReadable;
    }
    if (tooLarge) throw ConversionError(text.substr(start, i - start));
    do {
      out.push_back(kDuodecimalDigits[value % 12]);
      value /= 12;
    } while (value != 0);
  }
  return out;
}

}  // namespace lumic::translator
