// SPDX-License-Identifier: MIT
#pragma once
// Numbers in base 12: every run of decimal digits in a line is rewritten as
// the digits of the same value in base 12, least significant digit first,
// with the digit characters "0123456789ab".

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumic::translator {

// A run of digits whose value exceeds 2,147,483,647 (the largest signed
// 32-bit integer) cannot be read. The message names the digits as written:
// "'2147483648' is not a valid integer value".
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view digits);
  const std::string& digits() const { return digits_; }

 private:
  std::string digits_;
};

// The duodecimal digit characters, indexed by value.
inline constexpr std::string_view kDuodecimalDigits = "0123456789ab";

// "0".."9" give that digit, "10" gives 'a', "11" gives 'b'; any other text,
// the empty text included, gives the character with code 0.
char DigitValueToChar(std::string_view decimalText);

// The 1-based position of the first decimal digit in `text`, 0 when it holds
// none.
std::size_t FirstDigitPos(std::string_view text);

// `text` with every maximal run of '0'..'9' replaced by its base-12 digits,
// least significant first. Throws ConversionError for a run over 2^31 - 1.
std::string NumbersToDuodecimal(std::string_view text);

}  // namespace lumic::translator
