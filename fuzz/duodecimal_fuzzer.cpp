// SPDX-License-Identifier: MIT
// NumbersToDuodecimal against an independent rewrite: every maximal digit
// run becomes its base-12 digits (std::to_chars, reversed), everything else
// stays in place; a text without digits comes back unchanged; the one error
// is a run above 2147483647, reported with that run's digits.
#include <exception>
#include <string>

#include "fuzz/digit_runs.h"
#include "fuzz/fuzz_check.h"
#include "translator/translum/duodecimal.h"

namespace {

using lumic::fuzz::Check;
using lumic::fuzz::Fail;
using lumic::fuzz::IsDecimalDigit;
using lumic::translator::ConversionError;

// Copies non-digits one by one and hands each maximal digit run to the base-12 helper as a whole,
// so runs never merge across the text between them. For "a12b" the run "12" is 10 in base 12,
// written least significant digit first as "01", which gives "a01b".
std::string ExpectedRewrite(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDecimalDigit(text[i])) {
      out += text[i++];
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    // Leading zeros vanish here: "007" becomes "7", while a run of zeros alone becomes a single
    // "0".
    out += lumic::fuzz::Base12LeastSignificantFirst(text.substr(start, i - start));
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = lumic::fuzz::AsLine(data, size);
  const std::size_t firstDigit = text.find_first_of("0123456789");
  // The shift by one keeps 0 free to mean no digit: in "ab7" the digit is at index 2, so 3 is
  // expected.
  Check(lumic::translator::FirstDigitPos(text) ==
            (firstDigit == std::string_view::npos ? 0 : firstDigit + 1),
        "FirstDigitPos is the 1-based position of the first digit, 0 for none", {{"text", text}});

  // Found before the call because both outcomes are judged by it: a normal return requires it
  // empty, a ConversionError requires it set.
  const auto overLimit = lumic::fuzz::FirstRunOverLimit(text);
  try {
    const std::string result = lumic::translator::NumbersToDuodecimal(text);
    if (overLimit) Fail("a run above 2147483647 must throw", {{"text", text}, {"run", *overLimit}});
    if (firstDigit == std::string_view::npos)
      Check(result == text, "a text without digits comes back unchanged",
            {{"text", text}, {"result", result}});
    const std::string expected = ExpectedRewrite(text);
    Check(result == expected, "every digit run is rewritten in base 12, the rest unchanged",
          {{"text", text}, {"result", result}, {"expected", expected}});
  } catch (const ConversionError& e) {
    if (!overLimit)
      Fail("threw although every run is within the limit", {{"text", text}, {"message", e.what()}});
    // The run is quoted as it stands in the text, leading zeros included, so "002147483648" must
    // be reported with both zeros.
    const std::string message = "'" + std::string(*overLimit) + "' is not a valid integer value";
    Check(e.digits() == *overLimit && e.what() == message,
          "the error names the first run above the limit",
          {{"text", text}, {"message", e.what()}, {"expected", message}});
  } catch (const std::exception& e) {
    Fail("the only error is ConversionError", {{"text", text}, {"message", e.what()}});
  }
  return 0;
}
